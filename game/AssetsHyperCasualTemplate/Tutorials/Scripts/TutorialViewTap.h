#pragma once
// A finger that taps a point, with a ring that pops under the fingertip as it lifts. Its pulse runs on
// unscaled time, so it goes on while the world is paused.
#include "engine/core/Ref.h"
#include "game/AssetsHyperCasualTemplate/Tutorials/Scripts/TutorialView.h"

class TutorialViewTap : public TutorialView {
public:
    using CanvasGroupFader::Show;
    // Moves the view to where the UI camera sees the world point, then shows it.
    void Show(const engine::Vector3& worldPosition);
    engine::Vector2 GetCanvasPoint(const engine::Vector3& world) const;

    void Initialize() override;
    void Play() override;
    void Stop() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    INJECTION_ACCESS
    void Construct(engine::Ref<IUIFactory> factory) { uiFactory = std::move(factory); }

    engine::Ref<engine::RectTransform> clickSplash;
    float fingerScaleMultiplier = 0.8f;
    float circleScaleMultiplier = 1;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<IUIFactory> uiFactory;
    int tapTweenId = 0;
};
