/*
 * Holds the parts of the 2D vector that need formatting, exceptions, the shared smoothing template
 * or the full Vector3 type. The functions keep no state of their own; SmoothDamp writes back
 * through the caller's velocity reference.
 */
#include "engine/math/Vector2.h"

#include <fmt/format.h>

#include "engine/events/Exceptions.h"
#include "engine/math/SmoothDampVector.h"
#include "engine/math/Vector3.h"

namespace engine {

Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}

float& Vector2::operator[](int index) {
    switch (index) {
        case 0: return x;
        case 1: return y;
        default: throw ArgumentOutOfRangeException("index", std::to_string(index));
    }
}

// Shares the switch of the mutable overload; the cast only reads, so it holds for const vectors.
float Vector2::operator[](int index) const { return const_cast<Vector2&>(*this)[index]; }

Vector2 Vector2::Normalized() const {
    float magnitude = Magnitude();
    // The threshold keeps a near-zero length from being divided by. (3, 4) gives (0.6, 0.8).
    return magnitude > 1e-5f ? *this / magnitude : Zero;
}

Vector3 Vector2::ToVector3() const { return {x, y, 0.0f}; }

std::string Vector2::ToString() const { return fmt::format("({:.2f}, {:.2f})", x, y); }

float Vector2::Angle(Vector2 from, Vector2 to) {
    float denominator = Math::Sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    return Math::Acos(Math::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Math::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    // The sign comes from the 2D cross product: (1, 0) to (0, 1) gives 1, hence +90.
    return Angle(from, to) * Math::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    Vector2 toTarget = target - current;
    float sqrDistance = toTarget.SqrMagnitude();
    // The zero test keeps the division below from dividing by zero. A negative delta skips the
    // arrival test and moves away from target.
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + toTarget / Math::Sqrt(sqrDistance) * maxDistanceDelta;
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
    float sqrMagnitude = v.SqrMagnitude();
    // Comparing squares spares the square root for vectors already short enough.
    if (sqrMagnitude <= maxLength * maxLength) return v;
    return v / Math::Sqrt(sqrMagnitude) * maxLength;
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    return detail::SmoothDampVector(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

}  // namespace engine
