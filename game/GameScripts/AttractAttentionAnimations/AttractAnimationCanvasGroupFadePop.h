#pragma once
// A flash of a canvas group: up to full alpha in a fifth of the duration, down again in the rest, then hidden.
#include "engine/core/Ref.h"
#include "game/GameScripts/AttractAttentionAnimations/AttractAnimation.h"

namespace engine {
class CanvasGroup;
}  // namespace engine

class AttractAnimationCanvasGroupFadePop : public AttractAnimation {
public:
    void StartAnimation() override;
    void StopAnimation() override;
    // Ends the running tweens, alpha 0 and the group's object inactive.
    void HideNow();

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void OnInitialize() override;

private:
    std::function<void()> HideWhenDone();
    // False (logged) without a canvas group.
    bool HasGroup() const;

    engine::Ref<engine::CanvasGroup> canvasGroup;
};
