/*
 * Flashes a canvas group and puts its object away afterwards. A start activates the object and
 * runs the flash, a stop fades from the current alpha, and both finish in HideNow through a
 * callback. HideNow leaves IsPlaying alone, so after a flash has run out it stays true until a
 * stop.
 */
#include "game/GameScripts/AttractAttentionAnimations/AttractAnimationCanvasGroupFadePop.h"

#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

bool AttractAnimationCanvasGroupFadePop::HasGroup() const {
    if (canvasGroup) return true;
    engine::Log::Error("AttractAnimationCanvasGroupFadePop on '{}': no canvas group to flash.", Name());
    return false;
}

void AttractAnimationCanvasGroupFadePop::OnInitialize() {
    // The base goes first, as it sets the tween id that HideNow kills by.
    AttractAnimation::OnInitialize();
    HideNow();
}

void AttractAnimationCanvasGroupFadePop::StartAnimation() {
    Begin(true);
    if (!HasGroup()) return;
    canvasGroup->GetGameObject().SetActive(true);
    Flash(FadeOf(*canvasGroup), HideWhenDone());
}

void AttractAnimationCanvasGroupFadePop::StopAnimation() {
    Begin(false);
    if (!HasGroup()) return;
    FadeOut(FadeOf(*canvasGroup), duration, HideWhenDone());
}

std::function<void()> AttractAnimationCanvasGroupFadePop::HideWhenDone() {
    // The callback holds a Ref and tests it, so a completion that comes after the animation is
    // gone does nothing.
    engine::Ref<AttractAnimationCanvasGroupFadePop> self(this);
    return [self] {
        if (self) self->HideNow();
    };
}

void AttractAnimationCanvasGroupFadePop::HideNow() {
    // A fade still running would raise the alpha again after it is set to 0.
    engine::Tweens::Kill(TweenId());
    if (!HasGroup()) return;
    canvasGroup->SetAlpha(0);
    canvasGroup->GetGameObject().SetActive(false);
}

void AttractAnimationCanvasGroupFadePop::VisitFields(engine::FieldVisitor& v) {
    AttractAnimation::VisitFields(v);
    engine::Field(v, "canvasGroup", canvasGroup);
}

ENGINE_REGISTER_TYPE(AttractAnimationCanvasGroupFadePop, "AttractAnimationCanvasGroupFadePop", "AttractAnimation")
