#pragma once
// A button that swaps sprites instead of tinting: pressed and inactive sprites over its base image, with the
// press and release scales as absolute scales. Its tweens run on scaled time, but ScaleReset's.
#include "engine/assets/AssetLink.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/GameScripts/UI/Buttons/BaseButton.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
class TextLabel;
}  // namespace engine

class HyperCasualButtonImage : public BaseButton {
public:
    void Activate() { ToInteractive(); }
    void Deactivate() { ToNonInteractive(); }
    void ToInteractive() override;
    void ToNonInteractive() override;
    void ScaleReset();
    engine::TextLabel* Text() const { return text.Get(); }

    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void OnInitialize() override;
    void Down() override;
    void Up() override;
    void FailedUp() override;

private:
    void KillTweens();
    void ShowSprite(engine::Sprite* sprite);

    engine::Ref<engine::RectTransform> baseRect;
    engine::Vector2 scale{0.85f, 1.15f};
    engine::Ref<engine::Image> baseImage;
    engine::AssetLink<engine::Sprite> pressedImage;
    engine::AssetLink<engine::Sprite> inactiveImage;
    engine::Ref<engine::TextLabel> text;
    bool animateTextColor = true;
    engine::Vector3 initialScale = engine::Vector3::One;
    engine::Ref<engine::Sprite> initialImage;
};
