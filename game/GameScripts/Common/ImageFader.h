#pragma once
// Fades a UI image in and out, deactivating the image's object when hidden. The image always ends a show at its
// initial colour.
#include <functional>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "game/GameScripts/Common/ShowerHider.h"

class ImageFader : public ShowerHider {
public:
    using ShowerHider::Hide;
    using ShowerHider::Show;

    void Initialize() override;
    void Show(float duration) override;
    // Tweens to the colour, then snaps back to the initial colour.
    void Show(const engine::Color& color, float duration);
    void Show(const engine::Color& color) { Show(color, defaultDuration); }
    // A fade of a fixed 0.3 s; the action runs once, after it.
    void Show(std::function<void()> onComplete);
    void Hide(float duration) override;
    void ShowNow() override;
    void HideNow() override;
    void ResetColor();

    engine::Image* GetImage() const { return image.Get(); }
    void SetImage(engine::Image* value) { image = value; }
    engine::Color InitialColor() const { return initialColor; }

    void VisitFields(engine::FieldVisitor& v) override;

private:
    // The image, or none with the failure logged.
    engine::Image* Target(const char* operation) const;
    void ShowWith(float duration, bool toColor, const engine::Color& color);

    engine::Ref<engine::Image> image;
    engine::Color initialColor = engine::Color::White;
};
