/*
 * With a duration of 1, elapsed time and progress are the same number.
 */
#include "game/GameScripts/Utilities/Easing/TweenEase.h"

#include "engine/tween/Easing.h"

float TweenEase::Evaluate(engine::Ease ease, float t01) { return engine::Easing::Evaluate(ease, t01, 1.0f, 1.0f, 1.0f); }
