/*
 * Splits the share of a punch into equal half-sine swings whose size falls in even steps.
 */
#include "engine/tween/PunchCurve.h"

#include <cmath>

#include "engine/math/Math.h"

namespace engine {

PunchCurve::PunchCurve(const Vector3& punch, float duration, int vibrato, float elasticity)
    : punch(punch), swings(2), elasticity(Math::Clamp01(elasticity)) {
    const float wanted = std::round(static_cast<float>(vibrato) * duration);
    if (wanted > 2.0f) swings = wanted > 10000.0f ? 10000 : static_cast<int>(wanted);
}

Vector3 PunchCurve::At(float t) const {
    if (!(t > 0.0f) || t >= 1.0f) return Vector3::Zero;
    const float phase = t * static_cast<float>(swings);
    const float swing = std::floor(phase);
    const float size = 1.0f - swing / static_cast<float>(swings);
    const float direction = static_cast<int>(swing) % 2 == 0 ? 1.0f : -elasticity;
    // With 4 swings, t = 0.375 gives phase 1.5: swing 1, of size 0.75, is at its peak and runs
    // backward, so the offset is -0.75 * elasticity * punch.
    return punch * (direction * size * std::sin(Math::PI * (phase - swing)));
}

}  // namespace engine
