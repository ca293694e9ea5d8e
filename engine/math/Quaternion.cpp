#include "engine/math/Quaternion.h"

#include <fmt/format.h>

#include <cmath>

namespace engine {

namespace {

Quaternion Scaled(const Quaternion& q, float s) { return {q.x * s, q.y * s, q.z * s, q.w * s}; }
Quaternion Sum(const Quaternion& a, const Quaternion& b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
Quaternion Negated(const Quaternion& q) { return {-q.x, -q.y, -q.z, -q.w}; }

// Degrees wrapped into [0, 360); the float rounding of a value just below 360 must not give 360.
float WrapDegrees(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0.0) wrapped += 360.0;
    float result = static_cast<float>(wrapped);
    return result >= 360.0f ? 0.0f : result;
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    return AngleAxis(y, Vector3::Up) * AngleAxis(x, Vector3::Right) * AngleAxis(z, Vector3::Forward);
}

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
    Vector3 unit = axis.Normalized();
    if (unit == Vector3::Zero) return Identity;
    float half = degrees * Math::Deg2Rad * 0.5f;
    float s = Math::Sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, Math::Cos(half)};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 f = forward.Normalized();
    if (f == Vector3::Zero) return Identity;
    Vector3 right = Vector3::Cross(up.Normalized(), f);
    if (right.SqrMagnitude() < 1e-12f) return FromToRotation(Vector3::Forward, f);
    right.Normalize();
    return FromAxes(right, Vector3::Cross(f, right), f);
}

Quaternion Quaternion::FromAxes(const Vector3& right, const Vector3& up, const Vector3& forward) {
    // Matrix element m<row><column>; the columns are right, up, forward. The branch on the largest diagonal
    // term keeps the square root away from zero.
    float m00 = right.x, m10 = right.y, m20 = right.z;
    float m01 = up.x, m11 = up.y, m21 = up.z;
    float m02 = forward.x, m12 = forward.y, m22 = forward.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0.0f) {
        float s = Math::Sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = Math::Sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = Math::Sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = Math::Sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 a = from.Normalized();
    Vector3 b = to.Normalized();
    if (a == Vector3::Zero || b == Vector3::Zero) return Identity;
    float dot = Vector3::Dot(a, b);
    if (dot < -0.999999f) {
        // Opposite: half a turn about any axis perpendicular to from.
        Vector3 axis = Vector3::Cross(a, Vector3::Up);
        if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(a, Vector3::Right);
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(a, b);
    return Normalize({c.x, c.y, c.z, 1.0f + dot});
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
    float sqrLength = Dot(q, q);
    if (sqrLength < Math::Epsilon) return Identity;
    return Scaled({-q.x, -q.y, -q.z, q.w}, 1.0f / sqrLength);
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // The half-angle from the vector and scalar parts of the difference keeps precision at small angles,
    // where acos of a dot product near 1 loses it.
    Quaternion d = Inverse(a) * b;
    float vectorLength = Math::Sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    return 2.0f * Math::Atan2(vectorLength, Math::Abs(d.w)) * Math::Rad2Deg;
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Math::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    Quaternion target = b;
    float dot = Dot(a, b);
    if (dot < 0.0f) {
        target = Negated(b);
        dot = -dot;
    }
    // Nearly equal: the sine below would vanish, and a straight line is as good as the arc.
    if (dot > 0.9995f) return Normalize(Sum(Scaled(a, 1.0f - t), Scaled(target, t)));
    float theta = Math::Acos(Math::Min(dot, 1.0f));
    float sinTheta = Math::Sin(theta);
    float weightA = Math::Sin((1.0f - t) * theta) / sinTheta;
    float weightB = Math::Sin(t * theta) / sinTheta;
    return Normalize(Sum(Scaled(a, weightA), Scaled(target, weightB)));
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Math::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    Quaternion target = Dot(a, b) < 0.0f ? Negated(b) : b;
    return Normalize(Sum(Scaled(a, 1.0f - t), Scaled(target, t)));
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, Math::Min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
    float length = Math::Sqrt(Dot(q, q));
    if (length < 1e-10f) return Identity;
    return Scaled(q, 1.0f / length);
}

Vector3 Quaternion::EulerAngles() const {
    // Rotation matrix elements in double: the angles come from differences of products that lose most of
    // their bits in single precision near the poles.
    double qx = x, qy = y, qz = z, qw = w;
    double norm = qx * qx + qy * qy + qz * qz + qw * qw;
    if (norm < 1e-20) return Vector3::Zero;
    double s = 2.0 / norm;
    double m00 = 1.0 - s * (qy * qy + qz * qz), m01 = s * (qx * qy - qw * qz), m02 = s * (qx * qz + qw * qy);
    double m10 = s * (qx * qy + qw * qz), m11 = 1.0 - s * (qx * qx + qz * qz), m12 = s * (qy * qz - qw * qx);
    double m22 = 1.0 - s * (qx * qx + qy * qy);
    // With R = Ry * Rx * Rz: m12 = -sin x, m02 = sin y cos x, m22 = cos y cos x, m10 = cos x sin z,
    // m11 = cos x cos z.
    double cosX = std::sqrt(m02 * m02 + m22 * m22);
    double ex = std::atan2(-m12, cosX);
    double ey;
    double ez;
    if (cosX > 1e-6) {
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Gimbal lock: y and z turn about the same axis; put all of it into y.
        ez = 0.0;
        ey = -m12 > 0.0 ? std::atan2(m01, m00) : std::atan2(-m01, m00);
    }
    constexpr double toDegrees = 180.0 / 3.14159265358979323846;
    return {WrapDegrees(ex * toDegrees), WrapDegrees(ey * toDegrees), WrapDegrees(ez * toDegrees)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    Quaternion q = Normalized();
    float sinHalf = Math::Sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
    if (sinHalf < 1e-6f) {
        angle = 0.0f;
        axis = Vector3::Right;
        return;
    }
    angle = 2.0f * Math::Atan2(sinHalf, q.w) * Math::Rad2Deg;
    axis = Vector3{q.x, q.y, q.z} / sinHalf;
}

std::string Quaternion::ToString() const { return fmt::format("({:.5f}, {:.5f}, {:.5f}, {:.5f})", x, y, z, w); }

}  // namespace engine
