#pragma once
// Keeps its object in place and offers the animation's root motion of each update as RootMotionDelta, for
// another component to move by.
#include "engine/core/Behaviour.h"
#include "engine/animation/Animator.h"
#include "engine/animation/IAnimatorMoveReceiver.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class AnimatorRootMotionExtractor : public engine::Behaviour, public engine::IAnimatorMoveReceiver {
public:
    void Awake() override;
    void OnAnimatorMove() override;
    void VisitFields(engine::FieldVisitor& v) override;

    engine::Vector3 RootMotionDelta() const { return rootMotionDelta; }
    void SetDeltaMultiplier(float value) { deltaMultiplier = value; }

private:
    float deltaMultiplier = 1;
    engine::Vector3 rootMotionDelta;
    engine::Ref<engine::Animator> animator;
};
