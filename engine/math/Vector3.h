/*
 * Defines a 3D float vector as a plain value type, with componentwise arithmetic and products
 * inline and constexpr. The basic operators carry the compound ones, the interpolations and
 * Reflect, while Magnitude rests on SqrMagnitude, as does the approximate equality. Normalisation,
 * angles, turning and projection are defined in the source file. Angle and SignedAngle return
 * degrees, but RotateTowards takes radians, so convert when passing one to the other.
 */
#pragma once
// A 3D vector in the world's left-handed frame: x right, y up, z forward. == is approximate (1e-5 per unit).
#include <string>

#include "engine/math/Math.h"

namespace engine {

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}

    // Defined after the class, because a constexpr object needs its type to be complete.
    static const Vector3 Zero;
    static const Vector3 One;
    static const Vector3 Up;
    static const Vector3 Down;
    static const Vector3 Left;
    static const Vector3 Right;
    static const Vector3 Forward;
    static const Vector3 Back;
    // The infinities suit a running Min or Max: starting a minimum at PositiveInfinity lets the
    // first finite point replace it.
    static const Vector3 PositiveInfinity;
    static const Vector3 NegativeInfinity;

    // Index 0..2 is x, y, z; any other index throws ArgumentOutOfRangeException.
    float& operator[](int index);
    float operator[](int index) const;

    constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    friend constexpr Vector3 operator*(float s, const Vector3& v) { return v * s; }
    constexpr Vector3& operator+=(const Vector3& o) { return *this = *this + o; }
    constexpr Vector3& operator-=(const Vector3& o) { return *this = *this - o; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    constexpr Vector3& operator/=(float s) { return *this = *this / s; }
    // True when the points lie less than 1e-5 apart, since 1e-10 is that distance squared. The
    // tolerance is absolute, so it does not grow with large coordinates. Two pairs of near
    // neighbours can be equal while their outer ends are not.
    constexpr bool operator==(const Vector3& o) const { return (*this - o).SqrMagnitude() < 1e-10f; }
    constexpr bool operator!=(const Vector3& o) const { return !(*this == o); }

    // Use this to compare distances without a square root, squaring the limit as well.
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return Math::Sqrt(SqrMagnitude()); }
    // Vectors shorter than 1e-5 normalise to zero.
    Vector3 Normalized() const;
    // Changes the vector in place; one that is too short becomes zero, so check for that before
    // using it as a direction.
    void Normalize() { *this = Normalized(); }
    std::string ToString() const;

    // For unit vectors this is the cosine of their angle: 1 when parallel, 0 at right angles, -1
    // when opposite.
    static constexpr float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Cross(Right, Up) == Forward.
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        // Right and Up leave only the last term, 1 * 1 - 0 * 0 = 1, which is Forward. Swapping the
        // arguments negates the result, and parallel inputs give zero.
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(const Vector3& a, const Vector3& b) { return (a - b).Magnitude(); }
    // Unsigned, in degrees; 0 when either vector is zero.
    static float Angle(const Vector3& from, const Vector3& to);
    // Positive when the turn from `from` to `to` is a positive (clockwise) rotation about axis.
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
    // Holds t within 0..1, so the result stays between a and b.
    static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
        return LerpUnclamped(a, b, Math::Clamp01(t));
    }
    // A t below 0 or above 1 goes past the ends on the same line; at t 1 rounding may leave a tiny
    // difference from b.
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
    // Interpolates direction along the arc and length linearly.
    static Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
    // Here t may leave 0..1, which carries both the turn and the length past the ends.
    static Vector3 SlerpUnclamped(const Vector3& a, const Vector3& b, float t);
    // Returns target itself when it is within reach, so the caller may loop until arrival.
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
    // Turns current toward target by at most maxRadiansDelta and changes its length by at most
    // maxMagnitudeDelta.
    static Vector3 RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                                 float maxMagnitudeDelta);
    // Shortens v to maxLength while keeping its direction; shorter vectors come back unchanged.
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength);
    // Zero when onNormal is zero.
    static Vector3 Project(const Vector3& v, const Vector3& onNormal);
    // planeNormal need not be unit length, as Project divides by its squared length.
    static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
    // Unlike projection, this needs a unit normal: a normal of length 2 would scale the correction
    // by four. Either side's normal gives the same result.
    static constexpr Vector3 Reflect(const Vector3& direction, const Vector3& normal) {
        return direction - normal * (2.0f * Dot(normal, direction));
    }
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // Works per component, so the result may be neither input: (1, 5, 0) and (3, 2, 0) give (1, 2,
    // 0). Together with Max it yields the corners of a box around points.
    static constexpr Vector3 Min(const Vector3& a, const Vector3& b) {
        return {Math::Min(a.x, b.x), Math::Min(a.y, b.y), Math::Min(a.z, b.z)};
    }
    static constexpr Vector3 Max(const Vector3& a, const Vector3& b) {
        return {Math::Max(a.x, b.x), Math::Max(a.y, b.y), Math::Max(a.z, b.z)};
    }
    // velocity carries the motion from one call to the next and must be kept by the caller, one
    // per smoothed value. Pass the frame's time as deltaTime unless steps are fixed at a sixtieth
    // of a second.
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                              float maxSpeed = Math::Infinity, float deltaTime = 1.0f / 60.0f);
};

// Inline, so every source file including the header shares one definition.
inline constexpr Vector3 Vector3::Zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::One{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Vector3::Up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Vector3::Down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Vector3::Left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::Right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::Forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Vector3::Back{0.0f, 0.0f, -1.0f};
inline constexpr Vector3 Vector3::PositiveInfinity{Math::Infinity, Math::Infinity, Math::Infinity};
inline constexpr Vector3 Vector3::NegativeInfinity{Math::NegativeInfinity, Math::NegativeInfinity,
                                                   Math::NegativeInfinity};

}  // namespace engine
