#pragma once
// Evaluation of the named eases: the eased share (0 at the start, 1 at the end) of a time within a duration.
// Times outside [0, duration] extrapolate the curve; Back and Elastic eases may leave [0, 1] inside it.
#include "engine/tween/Ease.h"

namespace engine {

class Easing {
public:
    // Overshoot of the Back eases (about 10% beyond the end) and the amplitude of the Elastic ones.
    static constexpr float DefaultOvershoot = 1.70158f;
    // 0 picks the Elastic period from the duration: 0.3 of it, or 0.45 for in-out.
    static constexpr float DefaultPeriod = 0.0f;
    static constexpr Ease DefaultEase = Ease::OutQuad;

    // A duration of 0 or less counts as already finished and gives 1. An ease outside the enumeration is
    // taken as the default.
    static float Evaluate(Ease ease, float time, float duration = 1.0f, float overshootOrAmplitude = DefaultOvershoot,
                          float period = DefaultPeriod) {
        // The default ease, which most tweens keep, in line: thousands of tweens evaluate it every frame.
        if (ease == Ease::OutQuad && duration > 0.0f) return OutQuad(time / duration);
        return EvaluateNamed(ease, time, duration, overshootOrAmplitude, period);
    }

private:
    static constexpr float OutQuad(float t) { return -t * (t - 2.0f); }
    static float EvaluateNamed(Ease ease, float time, float duration, float overshootOrAmplitude, float period);
};

}  // namespace engine
