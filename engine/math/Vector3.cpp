/*
 * Implements the 3D vector operations that need square roots, trigonometry, formatting or
 * exceptions. Slerp and RotateTowards split their vectors into direction and length, turn the
 * direction through the shared helper TurnToward and scale the result by a length worked out
 * separately. The helpers at the top expect unit vectors, so callers divide by the length first
 * and handle near-zero vectors before that.
 */
#include "engine/math/Vector3.h"

#include <fmt/format.h>

#include "engine/events/Exceptions.h"
#include "engine/math/SmoothDampVector.h"

namespace engine {

namespace {

// Any unit vector perpendicular to the unit vector v.
Vector3 AnyPerpendicular(const Vector3& v) {
    // The cross product vanishes when v is nearly vertical; Right then serves as the second
    // vector, as it cannot be parallel to v too.
    Vector3 axis = Vector3::Cross(v, Vector3::Up);
    if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(v, Vector3::Right);
    return axis.Normalized();
}

// Turns the unit vector from by radians in the plane it spans with the unit vector to (toward to for
// positive radians); when the two are opposite any plane through them will do.
Vector3 TurnToward(const Vector3& from, const Vector3& to, float radians) {
    // For unit vectors the axis length is the sine of their angle, so the limit catches directions
    // that are almost equal or opposite and give no reliable axis.
    Vector3 axis = Vector3::Cross(from, to);
    axis = axis.SqrMagnitude() < 1e-12f ? AnyPerpendicular(from) : axis.Normalized();
    // Rodrigues' formula; axis is perpendicular to from, so the axial term vanishes.
    return from * Math::Cos(radians) + Vector3::Cross(axis, from) * Math::Sin(radians);
}

// Rounding can push the dot product of unit vectors just past 1, where the arc cosine is NaN; the
// clamp prevents that.
float UnitAngleRadians(const Vector3& a, const Vector3& b) {
    return Math::Acos(Math::Clamp(Vector3::Dot(a, b), -1.0f, 1.0f));
}

}  // namespace

float& Vector3::operator[](int index) {
    switch (index) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        default: throw ArgumentOutOfRangeException("index", std::to_string(index));
    }
}

// Reads through the mutable overload, so the index check exists once.
float Vector3::operator[](int index) const { return const_cast<Vector3&>(*this)[index]; }

Vector3 Vector3::Normalized() const {
    float magnitude = Magnitude();
    return magnitude > 1e-5f ? *this / magnitude : Zero;
}

std::string Vector3::ToString() const { return fmt::format("({:.2f}, {:.2f}, {:.2f})", x, y, z); }

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    // One square root of the product replaces two; dividing by it means the inputs need not be
    // unit length.
    float denominator = Math::Sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    return Math::Acos(Math::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Math::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    // Only the sign of the dot product with axis counts, so axis may have any length. Reversing
    // axis flips the result.
    return Angle(from, to) * Math::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) { return SlerpUnclamped(a, b, Math::Clamp01(t)); }

Vector3 Vector3::SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    float lengthA = a.Magnitude();
    float lengthB = b.Magnitude();
    // A near-zero vector has no direction to turn, so the blend runs along a straight line.
    if (lengthA < 1e-6f || lengthB < 1e-6f) return LerpUnclamped(a, b, t);
    Vector3 directionA = a / lengthA;
    Vector3 directionB = b / lengthB;
    float angle = UnitAngleRadians(directionA, directionB);
    // From (2, 0, 0) to (0, 4, 0) at t 0.5, the length is 3 and the turn 45 degrees: about (2.12,
    // 2.12, 0).
    float length = Math::LerpUnclamped(lengthA, lengthB, t);
    // Almost parallel directions give no usable turning axis; a normalised straight blend is as
    // good at this angle.
    if (angle < 1e-5f) return LerpUnclamped(directionA, directionB, t).Normalized() * length;
    return TurnToward(directionA, directionB, angle * t) * length;
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    Vector3 toTarget = target - current;
    float sqrDistance = toTarget.SqrMagnitude();
    // The zero test guards the division below. A negative delta fails the arrival test and moves
    // away from target.
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + toTarget / Math::Sqrt(sqrDistance) * maxDistanceDelta;
}

Vector3 Vector3::RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
    float lengthCurrent = current.Magnitude();
    float lengthTarget = target.Magnitude();
    // Without a direction on both sides only the distance limit can apply.
    if (lengthCurrent < 1e-6f || lengthTarget < 1e-6f) return MoveTowards(current, target, maxMagnitudeDelta);
    Vector3 directionCurrent = current / lengthCurrent;
    Vector3 directionTarget = target / lengthTarget;
    float angle = UnitAngleRadians(directionCurrent, directionTarget);
    float length = Math::MoveTowards(lengthCurrent, lengthTarget, maxMagnitudeDelta);
    // Taking the target direction itself avoids overshoot and rounding drift at the end of a turn.
    if (maxRadiansDelta >= angle) return directionTarget * length;
    // A negative delta turns away, but never past the opposite direction.
    float step = Math::Max(maxRadiansDelta, angle - Math::PI);
    // With the directions 90 degrees apart, a delta of -10 radians is held to 90 - 180 = -90
    // degrees, exactly opposite the target.
    return TurnToward(directionCurrent, directionTarget, step) * length;
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
    float sqrMagnitude = v.SqrMagnitude();
    if (sqrMagnitude <= maxLength * maxLength) return v;
    return v / Math::Sqrt(sqrMagnitude) * maxLength;
}

Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
    float sqrLength = Dot(onNormal, onNormal);
    if (sqrLength < Math::Epsilon) return Zero;
    // Dividing by the squared length lets onNormal have any length: (3, 4, 0) on (2, 0, 0) gives 6
    // / 4 = 1.5, hence (3, 0, 0).
    return onNormal * (Dot(v, onNormal) / sqrLength);
}

// What is left after removing the part along the normal; a zero normal removes nothing and returns
// v.
Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) { return v - Project(v, planeNormal); }

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    return detail::SmoothDampVector(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

}  // namespace engine
