#pragma once
// The show/hide fader for UI groups: a fade of the canvas group with a scale pop. Unlike the other faders it
// runs on unscaled time, so UI views keep animating while the world is paused.
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/GameScripts/Common/ShowerHider.h"

namespace engine {
class CanvasGroup;
}  // namespace engine

class CanvasGroupFader : public ShowerHider {
public:
    using ShowerHider::Hide;
    using ShowerHider::Show;

    void Initialize() override;
    // Grows to 1.2 x the initial scale while fading in over 0.8 x the duration, then settles: 2 x the duration.
    void Show(float duration) override;
    void Hide(float duration) override;
    // Scale 1, not the initial scale.
    void ShowNow() override;
    void HideNow() override;

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    engine::CanvasGroup* Group() const { return canvasGroup.Get(); }

private:
    void SetAlpha(float alpha);

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Vector3 initialScale = engine::Vector3::One;
};
