/*
 * Defines a 4D float vector whose four components are treated alike by its arithmetic, length and
 * equality. Nothing here divides by w: turning a homogeneous point into a 3D one takes that
 * division by the caller before ToVector3. SqrMagnitude goes through Dot, and equality through
 * SqrMagnitude.
 */
#pragma once
// A 4D vector: homogeneous points, matrix rows and columns. == is approximate (1e-5 per unit).
#include <string>

#include "engine/math/Math.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    // In homogeneous use, w 1 makes v a point that translation moves, and w 0 a direction that it
    // leaves alone.
    constexpr Vector4(const Vector3& v, float w) : x(v.x), y(v.y), z(v.z), w(w) {}

    // Values follow the class, where its type is complete.
    static const Vector4 Zero;
    static const Vector4 One;

    // Index 0..3 is x, y, z, w; any other index throws ArgumentOutOfRangeException.
    float& operator[](int index);
    float operator[](int index) const;

    constexpr Vector4 operator+(const Vector4& o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    constexpr Vector4 operator-(const Vector4& o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr Vector4 operator/(float s) const { return {x / s, y / s, z / s, w / s}; }
    friend constexpr Vector4 operator*(float s, const Vector4& v) { return v * s; }
    constexpr Vector4& operator+=(const Vector4& o) { return *this = *this + o; }
    constexpr Vector4& operator-=(const Vector4& o) { return *this = *this - o; }
    constexpr Vector4& operator*=(float s) { return *this = *this * s; }
    constexpr Vector4& operator/=(float s) { return *this = *this / s; }
    // The limit is 1e-5 squared over all four components, so vectors that differ only in w are
    // unequal.
    constexpr bool operator==(const Vector4& o) const { return (*this - o).SqrMagnitude() < 1e-10f; }
    constexpr bool operator!=(const Vector4& o) const { return !(*this == o); }

    constexpr float SqrMagnitude() const { return Dot(*this, *this); }
    float Magnitude() const { return Math::Sqrt(SqrMagnitude()); }
    // Vectors shorter than 1e-5 normalise to zero.
    Vector4 Normalized() const;
    // Scales w together with x, y and z, so this is not a way to normalise just the 3D part.
    void Normalize() { *this = Normalized(); }
    // Drops w.
    constexpr Vector3 ToVector3() const { return {x, y, z}; }
    std::string ToString() const;

    static constexpr float Dot(const Vector4& a, const Vector4& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static float Distance(const Vector4& a, const Vector4& b) { return (a - b).Magnitude(); }
    // Clamps t to 0..1 before blending; w is blended like the rest.
    static constexpr Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
        return LerpUnclamped(a, b, Math::Clamp01(t));
    }
    // t outside 0..1 extrapolates: a w going from 0 to 1 reaches 2 at t 2.
    static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) { return a + (b - a) * t; }
    // Multiplies component by component; Dot is the sum of these products.
    static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
};

inline constexpr Vector4 Vector4::Zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::One{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace engine
