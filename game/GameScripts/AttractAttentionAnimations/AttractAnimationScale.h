#pragma once
// A pulse of scale: after the delay, up to the multiplier and back, each half the duration; again and again
// until stopped, when it returns to the initial scale.
#include "engine/math/Vector3.h"
#include "game/GameScripts/AttractAttentionAnimations/AttractAnimation.h"

class AttractAnimationScale : public AttractAnimation {
public:
    void StartAnimation() override;
    void StopAnimation() override;

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void OnInitialize() override;

private:
    float scaleMultiplier = 1.1f;
    engine::Vector3 initialScale = engine::Vector3::One;
};
