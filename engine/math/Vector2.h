/*
 * Defines a 2D float vector as a plain value type whose arithmetic is inline and constexpr. The
 * compound operators, the interpolations and Reflect are built from the basic operators, so a
 * change to one of those reaches them too. Functions that need a square root, formatting or
 * Vector3's layout are not constexpr, and several of them live in the source file.
 */
#pragma once
// A 2D vector for screen, UI and ground-plane work. == is approximate (1e-5 per unit).
#include <string>

#include "engine/math/Math.h"

namespace engine {

// Only declared, so the conversions to and from it must be defined where Vector3 is complete.
struct Vector3;

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}
    // Drops z.
    explicit Vector2(const Vector3& v);

    // Constants of the class's own type can only be defined once the class is complete, so their
    // values follow it.
    static const Vector2 Zero;
    static const Vector2 One;
    static const Vector2 Up;
    static const Vector2 Down;
    static const Vector2 Left;
    static const Vector2 Right;

    // Index 0 is x, 1 is y; any other index throws ArgumentOutOfRangeException.
    float& operator[](int index);
    float operator[](int index) const;

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    friend constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }
    constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    constexpr Vector2& operator/=(float s) { return *this = *this / s; }
    // Compares the squared distance with 1e-5 squared, so (1, 1) equals (1.000005, 1). Such
    // equality is not transitive: do not use it for hashing or sorted keys.
    constexpr bool operator==(Vector2 o) const { return (*this - o).SqrMagnitude() < 1e-10f; }
    constexpr bool operator!=(Vector2 o) const { return !(*this == o); }

    // Cheaper than Magnitude, and enough for comparing lengths when the limit is squared too.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return Math::Sqrt(SqrMagnitude()); }
    // Vectors shorter than 1e-5 normalise to zero.
    Vector2 Normalized() const;
    void Normalize() { *this = Normalized(); }
    Vector3 ToVector3() const;
    std::string ToString() const;

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    // Unsigned, in degrees; 0 when either vector is zero.
    static float Angle(Vector2 from, Vector2 to);
    // Positive when to lies counter-clockwise of from (x toward y).
    static float SignedAngle(Vector2 from, Vector2 to);
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Math::Clamp01(t)); }
    // t outside 0..1 extrapolates: from x 2 to 6, t 0.25 gives 3 and t 1.5 gives 8.
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    // Lands exactly on target once it is within maxDistanceDelta, so repeated calls do not
    // overshoot.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    static Vector2 ClampMagnitude(Vector2 v, float maxLength);
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {Math::Min(a.x, b.x), Math::Min(a.y, b.y)}; }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {Math::Max(a.x, b.x), Math::Max(a.y, b.y)}; }
    // Rotated 90 degrees counter-clockwise.
    static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    // normal must have unit length. Direction (1, -1) on normal (0, 1) has dot -1 and gives (1,
    // 1).
    static constexpr Vector2 Reflect(Vector2 direction, Vector2 normal) {
        return direction - normal * (2.0f * Dot(normal, direction));
    }
    // velocity is the caller's state: keep it between calls and pass it back unchanged. The
    // default step is a fixed sixtieth of a second, whatever the real frame time.
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                              float maxSpeed = Math::Infinity, float deltaTime = 1.0f / 60.0f);
};

inline constexpr Vector2 Vector2::Zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::One{1.0f, 1.0f};
inline constexpr Vector2 Vector2::Up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::Down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::Left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::Right{1.0f, 0.0f};

}  // namespace engine
