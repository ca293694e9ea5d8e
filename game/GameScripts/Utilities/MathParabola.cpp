/*
 * Computes points on a parabolic arc by adding a lift to a linear interpolation, and the arc's
 * length in closed form.
 */
#include "game/GameScripts/Utilities/MathParabola.h"

#include <cmath>

namespace {

// Equals 4 * height * t * (1 - t): zero at t = 0 and 1, height at 0.5, negative outside.
float Arc(float height, float t) { return 4.0f * height * t - 4.0f * height * t * t; }

// For d = 3, h = 1, t = 1: r = 5, so 2.5 + 9/8 * ln(9/3), about 3.74. h is a divisor and must not
// be zero.
float Length(float d, float logBase, float h, float t) {
    float r = std::sqrt(d * d + 16.0f * h * h);
    return (r / 2.0f + d * d / (8.0f * h) * std::log((4.0f * h + r) / logBase)) * t;
}

}  // namespace

engine::Vector3 MathParabola::Parabola(const engine::Vector3& start, const engine::Vector3& end,
                                       const engine::Vector3& height, float t) {
    float h = height.Magnitude();
    engine::Vector3 up = h <= 0.00001f ? engine::Vector3::Zero : height / h;
    return engine::Vector3::Lerp(start, end, t) + up * Arc(h, t);
}

engine::Vector3 MathParabola::Parabola(const engine::Vector3& start, const engine::Vector3& end, float height, float t) {
    engine::Vector3 p = engine::Vector3::Lerp(start, end, t);
    p.y += Arc(height, t);
    return p;
}

engine::Vector2 MathParabola::Parabola(engine::Vector2 start, engine::Vector2 end, float height, float t) {
    engine::Vector2 p = engine::Vector2::Lerp(start, end, t);
    p.y += Arc(height, t);
    return p;
}

float MathParabola::ParabolaLength(float distance, float height, float t) { return Length(distance, distance, height, t); }

float MathParabola::ParabolaLength(engine::Vector2 start, engine::Vector2 end, float height, float t) {
    float d = end.x - start.x;
    // The logarithm needs a positive base even when end lies left of start; elsewhere d is only
    // squared.
    return Length(d, std::fabs(d), height, t);
}
