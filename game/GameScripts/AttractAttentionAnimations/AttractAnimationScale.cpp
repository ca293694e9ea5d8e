/*
 * Pulses the object's scale around the value read at initialization. Start and stop both aim at
 * that stored scale rather than the current one, so interrupted pulses do not add up.
 */
#include "game/GameScripts/AttractAttentionAnimations/AttractAnimationScale.h"

#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"

void AttractAnimationScale::OnInitialize() {
    AttractAnimation::OnInitialize();
    initialScale = GetTransform().LocalScale();
}

void AttractAnimationScale::StartAnimation() {
    Begin(true);
    engine::Transform& transform = GetTransform();
    // A start in mid-pulse would otherwise loop from an enlarged scale.
    transform.SetLocalScale(initialScale);
    // The delay is part of the loop and comes before every pulse: delay 0.5 and duration 1 repeat
    // every 1.5 seconds, with the peak at 1.
    engine::Tweens::NewSequence()
        .SetId(TweenId())
        .SetLoops(-1, engine::LoopType::Restart)
        .AppendInterval(delay)
        .Append(engine::Tweens::DoScale(transform, initialScale * scaleMultiplier, duration * 0.5f))
        .Append(engine::Tweens::DoScale(transform, initialScale, duration * 0.5f));
}

void AttractAnimationScale::StopAnimation() {
    Begin(false);
    engine::Tweens::NewSequence().SetId(TweenId()).Append(
        engine::Tweens::DoScale(GetTransform(), initialScale, duration * 0.5f));
}

void AttractAnimationScale::VisitFields(engine::FieldVisitor& v) {
    AttractAnimation::VisitFields(v);
    engine::Field(v, "scaleMultiplier", scaleMultiplier);
}

ENGINE_REGISTER_TYPE(AttractAnimationScale, "AttractAnimationScale", "AttractAnimation")
