/*
 * Turns the animator's root motion into a stored delta instead of letting it move the object.
 */
#include "game/GameScripts/Common/AnimatorRootMotionExtractor.h"

#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"

void AnimatorRootMotionExtractor::Awake() {
    animator = GetComponent<engine::Animator>();
    if (!animator) engine::Log::Error("AnimatorRootMotionExtractor on '{}': the object has no animator", Name());
}

void AnimatorRootMotionExtractor::OnAnimatorMove() {
    if (!animator) return;
    animator->ApplyBuiltinRootMotion();
    // A delta of (0, 0, 0.5) with a multiplier of 2 is stored as (0, 0, 1).
    rootMotionDelta = animator->DeltaPosition() * deltaMultiplier;
    // Undoes the movement just applied; without it the object would drift away from its parent's
    // origin.
    GetTransform().SetLocalPosition(engine::Vector3::Zero);
}

void AnimatorRootMotionExtractor::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "deltaMultiplier", deltaMultiplier);
}

ENGINE_REGISTER_TYPE(AnimatorRootMotionExtractor, "AnimatorRootMotionExtractor", "Behaviour")
