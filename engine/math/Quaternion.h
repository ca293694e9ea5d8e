#pragma once
// A rotation as a unit quaternion. Rotations by positive angles are clockwise looking from the tip of the axis
// toward the origin, so AngleAxis(90, Up) * Forward == Right and AngleAxis(90, Right) * Forward == Down.
// Euler angles are in degrees and apply z first, then x, then y:
// Euler(x, y, z) == AngleAxis(y, Up) * AngleAxis(x, Right) * AngleAxis(z, Forward).
#include <string>

#include "engine/math/Vector3.h"

namespace engine {

struct Quaternion {
    // A default quaternion is the identity rather than all zeros, so an unset rotation rotates nothing.
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static const Quaternion Identity;

    // Hamilton product: (a * b) * v rotates v by b first, then by a.
    constexpr Quaternion operator*(const Quaternion& b) const {
        return {w * b.x + x * b.w + y * b.z - z * b.y, w * b.y + y * b.w + z * b.x - x * b.z,
                w * b.z + z * b.w + x * b.y - y * b.x, w * b.w - x * b.x - y * b.y - z * b.z};
    }
    Quaternion& operator*=(const Quaternion& b) { return *this = *this * b; }
    // Rotates v; the quaternion is taken to be of unit length.
    constexpr Vector3 operator*(const Vector3& v) const {
        Vector3 u{x, y, z};
        Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * w + Vector3::Cross(u, t);
    }
    // The same rotation up to rounding. q and -q describe the same rotation but do not compare equal.
    bool operator==(const Quaternion& o) const { return Dot(*this, o) > 0.999999f; }
    bool operator!=(const Quaternion& o) const { return !(*this == o); }

    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    // The axis need not be of unit length; a zero axis gives the identity.
    static Quaternion AngleAxis(float degrees, const Vector3& axis);
    // The rotation that turns Forward to forward and Up as near to up as it can. A zero forward gives the
    // identity; a forward parallel to up turns Forward the shortest way instead.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::Up);
    // The rotation whose columns are the given orthonormal axes (the images of Right, Up and Forward).
    static Quaternion FromAxes(const Vector3& right, const Vector3& up, const Vector3& forward);
    // The shortest rotation that turns from's direction to to's.
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
    static Quaternion Inverse(const Quaternion& q);
    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Degrees between two rotations, in [0, 180].
    static float Angle(const Quaternion& a, const Quaternion& b);
    // Spherical interpolation the short way; t is clamped to [0, 1].
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Normalised linear interpolation the short way; t is clamped to [0, 1].
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
    // A quaternion of (near) zero length normalises to the identity.
    static Quaternion Normalize(const Quaternion& q);

    // Each angle in [0, 360). At x = 90 or 270 only y - z (or y + z) is defined; z is then 0.
    Vector3 EulerAngles() const;
    Quaternion Normalized() const { return Normalize(*this); }
    // angle in [0, 360] degrees; the identity gives 0 about Right.
    void ToAngleAxis(float& angle, Vector3& axis) const;
    std::string ToString() const;
};

inline constexpr Quaternion Quaternion::Identity{0.0f, 0.0f, 0.0f, 1.0f};

}  // namespace engine
