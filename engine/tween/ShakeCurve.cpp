/*
 * Draws all points of a shake in the constructor, so that At only blends between two neighbours
 * and gives the same offset each time it is asked for the same share.
 */
#include "engine/tween/ShakeCurve.h"

#include <cmath>

#include "engine/math/Math.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Random.h"

namespace engine {
namespace {

Vector3 RandomDirection() {
    // An even height and an even angle together spread the directions evenly over the sphere.
    const float z = Random::Range(-1.0f, 1.0f);
    const float angle = Random::Range(0.0f, 2.0f * Math::PI);
    // Rounding could push the difference just below 0, where the root would be NaN.
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

// A unit axis at right angles to the direction.
Vector3 PerpendicularAxis(const Vector3& direction) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        Vector3 axis = Vector3::Cross(direction, RandomDirection());
        // A product this short means nearly parallel directions, which fix no axis reliably, so
        // another is drawn.
        if (axis.SqrMagnitude() > 1e-4f) return axis.Normalized();
    }
    // Up would be almost parallel to a steep direction, so Right replaces it there.
    return Vector3::Cross(direction, std::abs(direction.y) < 0.9f ? Vector3::Up : Vector3::Right).Normalized();
}

}  // namespace

ShakeCurve::ShakeCurve(const Vector3& strength, float duration, int vibrato, float randomness, bool fadeOut) {
    int moves = 2;
    const float wanted = std::round(static_cast<float>(vibrato) * duration);
    if (wanted > 2.0f) moves = wanted > 10000.0f ? 10000 : static_cast<int>(wanted);
    const float stray = Math::Clamp(randomness, 0.0f, 180.0f);

    points.reserve(static_cast<std::size_t>(moves) + 1);
    points.push_back(Vector3::Zero);
    Vector3 direction = RandomDirection();
    for (int i = 1; i < moves; ++i) {
        if (i > 1) {
            // The axis is at right angles to the direction, so the angle drawn is the full angle
            // away from straight back.
            direction = Quaternion::AngleAxis(Random::Range(-stray, stray), PerpendicularAxis(direction)) * -direction;
        }
        // Four moves give the three inner points sizes 0.75, 0.5 and 0.25.
        const float size = fadeOut ? static_cast<float>(moves - i) / static_cast<float>(moves) : 1.0f;
        points.push_back(Vector3::Scale(direction, strength) * size);
    }
    points.push_back(Vector3::Zero);
}

Vector3 ShakeCurve::At(float t) const {
    if (!(t > 0.0f) || t >= 1.0f) return Vector3::Zero;
    const float moves = static_cast<float>(points.size() - 1);
    const float phase = t * moves;
    // Since t is below 1, i + 1 is at most the last point. Four moves at t = 0.625 give halfway
    // between points 2 and 3.
    const std::size_t i = static_cast<std::size_t>(phase);
    return Vector3::LerpUnclamped(points[i], points[i + 1], phase - static_cast<float>(i));
}

}  // namespace engine
