/*
 * Builds transform and projection matrices, multiplies them, applies them to points and
 * directions, and reads rotation and scale back out. LookAt goes through TRS, which starts from
 * Rotate; Rotation and LossyScale later read the same three axis columns that TRS scaled. The
 * public accessors that take an index check it first, while the internal code uses the unchecked
 * At with loop counters or constants. Apart from SetColumn, SetRow and the non-const element
 * operator, the methods leave their matrix unchanged and return new values.
 */
#include "engine/math/Matrix4x4.h"

#include <fmt/format.h>

#include <string>

#include "engine/events/Exceptions.h"

namespace engine {

namespace {

// Must run before At, which computes col * 4 + row without a check: row 4 of column 0 would
// silently land on element 4, the top of column 1.
void CheckIndex(const char* name, int index) {
    if (index < 0 || index > 3) throw ArgumentOutOfRangeException(name, std::to_string(index));
}

}  // namespace

float& Matrix4x4::operator()(int row, int col) {
    CheckIndex("row", row);
    CheckIndex("col", col);
    return At(row, col);
}

// The cast only reuses the checked overload; the element is read and returned by value, so a const
// matrix is not modified.
float Matrix4x4::operator()(int row, int col) const { return const_cast<Matrix4x4&>(*this)(row, col); }

// Each element is a row of this matrix times a column of b, so (A * B) * v applies B to v first,
// then A. The product is built in a separate result, which keeps a = a * b correct.
Matrix4x4 Matrix4x4::operator*(const Matrix4x4& b) const {
    Matrix4x4 result = Zero;
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += At(row, k) * b.At(k, col);
            result.At(row, col) = sum;
        }
    }
    return result;
}

Vector4 Matrix4x4::operator*(const Vector4& v) const {
    Vector4 result;
    for (int row = 0; row < 4; ++row)
        result[row] = At(row, 0) * v.x + At(row, 1) * v.y + At(row, 2) * v.z + At(row, 3) * v.w;
    return result;
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& point) const {
    // The w of 1 lets the translation column take part.
    Vector4 clip = *this * Vector4(point, 1.0f);
    // Only an exact 0 skips the division. A negative w, as Perspective gives for points with
    // positive z, still divides and flips the signs.
    if (clip.w == 0.0f) return clip.ToVector3();
    return clip.ToVector3() / clip.w;
}

// Ignores the bottom row, so with a Perspective matrix the division by -z would be missing.
Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& point) const {
    return MultiplyVector(point) + GetPosition();
}

Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
    return {At(0, 0) * v.x + At(0, 1) * v.y + At(0, 2) * v.z, At(1, 0) * v.x + At(1, 1) * v.y + At(1, 2) * v.z,
            At(2, 0) * v.x + At(2, 1) * v.y + At(2, 2) * v.z};
}

// Equals Translate * Rotate * Scale: scaling happens along the local axes, before the rotation.
// With no rotation, scale (2, 1, 1) and position (5, 0, 0), the point (1, 0, 0) goes to (7, 0, 0).
Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    Matrix4x4 m = Rotate(rotation);
    const float s[3] = {scale.x, scale.y, scale.z};
    for (int col = 0; col < 3; ++col) {
        // Multiplying whole columns puts the scale to the right of the rotation; multiplying rows
        // would scale along the parent's axes instead.
        for (int row = 0; row < 4; ++row) m.At(row, col) *= s[col];
    }
    m.At(0, 3) = position.x;
    m.At(1, 3) = position.y;
    m.At(2, 3) = position.z;
    m.At(3, 3) = 1.0f;
    return m;
}

Matrix4x4 Matrix4x4::Translate(const Vector3& offset) {
    Matrix4x4 m;
    m.SetColumn(3, Vector4(offset, 1.0f));
    return m;
}

// Expects a unit quaternion, since q is not normalised here; another length would distort the
// axes. The terms are products of two components, so q and -q give the same matrix. For 90 degrees
// about Up, y = w = 0.7071, so m(0, 2) is 1 and Forward turns to Right.
Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) {
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 m;
    m.At(0, 0) = 1.0f - 2.0f * (yy + zz);
    m.At(0, 1) = 2.0f * (xy - wz);
    m.At(0, 2) = 2.0f * (xz + wy);
    m.At(1, 0) = 2.0f * (xy + wz);
    m.At(1, 1) = 1.0f - 2.0f * (xx + zz);
    m.At(1, 2) = 2.0f * (yz - wx);
    m.At(2, 0) = 2.0f * (xz - wy);
    m.At(2, 1) = 2.0f * (yz + wx);
    m.At(2, 2) = 1.0f - 2.0f * (xx + yy);
    return m;
}

Matrix4x4 Matrix4x4::Scale(const Vector3& scale) {
    Matrix4x4 m;
    m.At(0, 0) = scale.x;
    m.At(1, 1) = scale.y;
    m.At(2, 2) = scale.z;
    return m;
}

Matrix4x4 Matrix4x4::Perspective(float fovDegrees, float aspect, float nearPlane, float farPlane) {
    // Written as a negated range test so that a NaN field of view is rejected too.
    if (!(fovDegrees > 0.0f && fovDegrees < 180.0f) || aspect == 0.0f || nearPlane == farPlane)
        throw ArgumentException(fmt::format("Matrix4x4::Perspective: no projection for fov {}, aspect {}, near {}, far {}",
                                            fovDegrees, aspect, nearPlane, farPlane));
    // The field of view is vertical: aspect divides only the x term. At 90 degrees f is 1.
    float f = 1.0f / Math::Tan(fovDegrees * Math::Deg2Rad * 0.5f);
    float depth = nearPlane - farPlane;
    Matrix4x4 m = Zero;
    m.At(0, 0) = f / aspect;
    m.At(1, 1) = f;
    // With near 1 and far 3 this row is -2z - 3. At z = -1 it gives -1 with w 1, at z = -3 it
    // gives 3 with w 3, so the depths become -1 and 1.
    m.At(2, 2) = (farPlane + nearPlane) / depth;
    m.At(2, 3) = 2.0f * farPlane * nearPlane / depth;
    // Makes w equal to -z, which MultiplyPoint then divides by.
    m.At(3, 2) = -1.0f;
    return m;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float nearPlane, float farPlane) {
    if (left == right || bottom == top || nearPlane == farPlane)
        throw ArgumentException(fmt::format("Matrix4x4::Ortho: empty volume {}..{} x {}..{} x {}..{}", left, right,
                                            bottom, top, nearPlane, farPlane));
    // Starting from the identity keeps the bottom row at 0, 0, 0, 1, so w stays 1 and there is no
    // perspective.
    Matrix4x4 m;
    m.At(0, 0) = 2.0f / (right - left);
    m.At(1, 1) = 2.0f / (top - bottom);
    m.At(2, 2) = -2.0f / (farPlane - nearPlane);
    // Moves the centre of the range to 0. For 0..4 the scale is 0.5 and the offset -1, so x = 0
    // maps to -1 and x = 4 to 1.
    m.At(0, 3) = -(right + left) / (right - left);
    m.At(1, 3) = -(top + bottom) / (top - bottom);
    m.At(2, 3) = -(farPlane + nearPlane) / (farPlane - nearPlane);
    return m;
}

Matrix4x4 Matrix4x4::LookAt(const Vector3& from, const Vector3& to, const Vector3& up) {
    // When to equals from, LookRotation gives the identity, leaving a pure translation.
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::One);
}

Matrix4x4 Matrix4x4::Inverse() const {
    // Cofactors in double: a TRS matrix with small scales would otherwise lose its inverse to rounding.
    double m[16];
    for (int i = 0; i < 16; ++i) m[i] = elements[i];
    double inv[16];
    // inv collects the adjugate, the signed 3x3 minors already transposed. For Scale(2, 4, 5),
    // inv[0] is 20 and the determinant 40, which gives 0.5.
    inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14] +
             m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
    inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] - m[8] * m[7] * m[14] -
             m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
    inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13] +
             m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
    inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] - m[8] * m[6] * m[13] -
              m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
    inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] - m[9] * m[3] * m[14] -
             m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
    inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] + m[8] * m[3] * m[14] +
             m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
    inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] - m[8] * m[3] * m[13] -
             m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
    inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] + m[8] * m[2] * m[13] +
              m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
    inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] +
             m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
    inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] - m[4] * m[3] * m[14] -
             m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
    inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] + m[4] * m[3] * m[13] +
              m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
    inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] - m[4] * m[2] * m[13] -
              m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
    inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] - m[5] * m[3] * m[10] -
             m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
    inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] +
             m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
    inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] -
              m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
    inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] +
              m[8] * m[1] * m[6] - m[8] * m[2] * m[5];
    double det = m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
    // Only an exact zero or a non-finite determinant counts as singular; a nearly singular matrix
    // still gets an inverse, with very large elements.
    if (det == 0.0 || !std::isfinite(det)) return Zero;
    Matrix4x4 result;
    for (int i = 0; i < 16; ++i) result.elements[i] = static_cast<float>(inv[i] / det);
    return result;
}

Matrix4x4 Matrix4x4::Transpose() const {
    Matrix4x4 result;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) result.At(row, col) = At(col, row);
    return result;
}

float Matrix4x4::Determinant() const {
    // Laplace expansion along the first row over 2x2 minors of the lower rows.
    auto a = [this](int row, int col) { return static_cast<double>(At(row, col)); };
    double s0 = a(2, 0) * a(3, 1) - a(2, 1) * a(3, 0);
    double s1 = a(2, 0) * a(3, 2) - a(2, 2) * a(3, 0);
    double s2 = a(2, 0) * a(3, 3) - a(2, 3) * a(3, 0);
    double s3 = a(2, 1) * a(3, 2) - a(2, 2) * a(3, 1);
    double s4 = a(2, 1) * a(3, 3) - a(2, 3) * a(3, 1);
    double s5 = a(2, 2) * a(3, 3) - a(2, 3) * a(3, 2);
    double c0 = a(1, 1) * s5 - a(1, 2) * s4 + a(1, 3) * s3;
    double c1 = a(1, 0) * s5 - a(1, 2) * s2 + a(1, 3) * s1;
    double c2 = a(1, 0) * s4 - a(1, 1) * s2 + a(1, 3) * s0;
    double c3 = a(1, 0) * s3 - a(1, 1) * s1 + a(1, 2) * s0;
    // The rounding to float comes last and can reach 0 for an invertible matrix: a uniform scale
    // of 1e-16 has determinant 1e-48, yet Inverse, which divides in double, still handles it.
    return static_cast<float>(a(0, 0) * c0 - a(0, 1) * c1 + a(0, 2) * c2 - a(0, 3) * c3);
}

Vector4 Matrix4x4::GetColumn(int index) const {
    CheckIndex("index", index);
    return {At(0, index), At(1, index), At(2, index), At(3, index)};
}

Vector4 Matrix4x4::GetRow(int index) const {
    CheckIndex("index", index);
    return {At(index, 0), At(index, 1), At(index, 2), At(index, 3)};
}

void Matrix4x4::SetColumn(int index, const Vector4& column) {
    CheckIndex("index", index);
    for (int row = 0; row < 4; ++row) At(row, index) = column[row];
}

void Matrix4x4::SetRow(int index, const Vector4& row) {
    CheckIndex("index", index);
    for (int col = 0; col < 4; ++col) At(index, col) = row[col];
}

// FromAxes needs orthonormal axes. Normalising removes the scale but not shear, so a product of
// rotated, unevenly scaled matrices gives only an approximate rotation.
Quaternion Matrix4x4::Rotation() const {
    Vector3 right = GetColumn(0).ToVector3().Normalized();
    Vector3 up = GetColumn(1).ToVector3().Normalized();
    Vector3 forward = GetColumn(2).ToVector3().Normalized();
    return Quaternion::FromAxes(right, up, forward);
}

// Lengths carry no sign, so a scale of (-2, 1, 1) comes back as (2, 1, 1).
Vector3 Matrix4x4::LossyScale() const {
    return {GetColumn(0).ToVector3().Magnitude(), GetColumn(1).ToVector3().Magnitude(),
            GetColumn(2).ToVector3().Magnitude()};
}

std::string Matrix4x4::ToString() const {
    std::string text;
    for (int row = 0; row < 4; ++row)
        text += fmt::format("{:.5f}\t{:.5f}\t{:.5f}\t{:.5f}\n", At(row, 0), At(row, 1), At(row, 2), At(row, 3));
    return text;
}

}  // namespace engine
