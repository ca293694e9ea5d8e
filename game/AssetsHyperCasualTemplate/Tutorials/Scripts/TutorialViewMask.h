#pragma once
// A dark background with a hole around a target, following the target every frame while shown. The hole of a
// UI target is its rectangle and 25 points more each way; any other target keeps the hole's last size, and
// SetSize fixes it until the next target. With useBlocks, four blockers (above, below, right, left of the
// hole) take the rays the background lets through, so only the hole reaches what lies beneath.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "game/AssetsHyperCasualTemplate/Tutorials/Scripts/TutorialView.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

class TutorialViewMask : public TutorialView {
public:
    static constexpr float BgOffset = 200;
    static constexpr float MaskOffset = 25;

    using CanvasGroupFader::Show;
    void Show(engine::Transform* target);
    void SetTarget(engine::Transform* target);
    engine::Transform* Target() const { return target.Get(); }
    void SetSize(engine::Vector2 size);
    void SetAlpha(float alpha);
    void ResetAlpha();
    engine::Vector2 GetCanvasPoint(const engine::Vector3& world) const;

    void Initialize() override;
    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    INJECTION_ACCESS
    void Construct(engine::Ref<IUIFactory> factory) { uiFactory = std::move(factory); }

    void UpdateBackground();
    void Snap();
    void UpdateSize();
    void UpdateBlocks();

    engine::Ref<engine::RectTransform> main;
    engine::Ref<engine::RectTransform> mask;
    engine::Ref<engine::Image> bg;
    std::vector<engine::Ref<engine::RectTransform>> blocks;
    engine::Ref<engine::Transform> target;
    bool useBlocks = true;
    engine::Ref<IUIFactory> uiFactory;
    bool isSizeOverriden = false;
    float bgInitialAlpha = 1;
};
