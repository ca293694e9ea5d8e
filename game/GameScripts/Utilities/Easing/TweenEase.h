#pragma once
#include "engine/tween/Ease.h"

// A tween ease evaluated at a point of a duration of 1, with overshoot 1 and period 1.
class TweenEase {
public:
    static float Evaluate(engine::Ease ease, float t01);
};
