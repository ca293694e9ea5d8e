#pragma once
// A 4x4 matrix acting on column vectors (M * v), stored column-major as OpenGL reads it.
//
// Frames: TRS and LookAt give local-to-world matrices in the world's left-handed frame (z forward). A view
// matrix, the inverse of a camera's local-to-world matrix, therefore keeps the camera's local axes with z
// looking forward. Perspective and Ortho are OpenGL clip-space projections: they look down -z and map depth
// to -1..1, so a camera feeds them Scale(1, 1, -1) * view, flipping z as OpenGL does.
#include <array>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

class Matrix4x4 {
public:
    // The identity.
    constexpr Matrix4x4() : elements{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1} {}

    static const Matrix4x4 Identity;
    static const Matrix4x4 Zero;

    // Rows and columns 0..3; any other index throws ArgumentOutOfRangeException.
    float& operator()(int row, int col);
    float operator()(int row, int col) const;
    // The 16 elements column by column, for uploading.
    const float* Data() const { return elements.data(); }

    Matrix4x4 operator*(const Matrix4x4& b) const;
    Vector4 operator*(const Vector4& v) const;
    // Exact element-wise comparison; tests compare with a tolerance instead.
    bool operator==(const Matrix4x4& o) const { return elements == o.elements; }
    bool operator!=(const Matrix4x4& o) const { return !(*this == o); }

    // Transforms a point with the full matrix and divides by the resulting w (left as is when w is 0).
    Vector3 MultiplyPoint(const Vector3& point) const;
    // Transforms a point by the affine part only: faster, for matrices without projection.
    Vector3 MultiplyPoint3x4(const Vector3& point) const;
    // Transforms a direction: rotation and scale, no translation.
    Vector3 MultiplyVector(const Vector3& vector) const;

    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    static Matrix4x4 Translate(const Vector3& offset);
    static Matrix4x4 Rotate(const Quaternion& rotation);
    static Matrix4x4 Scale(const Vector3& scale);
    // A field of view of 0 or 180 degrees or more, an aspect of 0 or near == far throw ArgumentException.
    static Matrix4x4 Perspective(float fovDegrees, float aspect, float nearPlane, float farPlane);
    // Empty ranges throw ArgumentException.
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float nearPlane, float farPlane);
    // The local-to-world matrix of an object at from looking at to, the same pose as
    // TRS(from, LookRotation(to - from, up), One).
    static Matrix4x4 LookAt(const Vector3& from, const Vector3& to, const Vector3& up);

    // A singular matrix gives Zero.
    Matrix4x4 Inverse() const;
    Matrix4x4 Transpose() const;
    float Determinant() const;

    // Indices 0..3; any other throws ArgumentOutOfRangeException.
    Vector4 GetColumn(int index) const;
    Vector4 GetRow(int index) const;
    void SetColumn(int index, const Vector4& column);
    void SetRow(int index, const Vector4& row);

    // The rotation of a TRS matrix with positive scale; the scale is divided out of the axes first.
    Quaternion Rotation() const;
    // The translation column.
    Vector3 GetPosition() const { return {At(0, 3), At(1, 3), At(2, 3)}; }
    // The lengths of the axis columns: the scale of a TRS matrix with positive scale.
    Vector3 LossyScale() const;
    std::string ToString() const;

private:
    constexpr explicit Matrix4x4(const std::array<float, 16>& columnMajor) : elements(columnMajor) {}
    float At(int row, int col) const { return elements[col * 4 + row]; }
    float& At(int row, int col) { return elements[col * 4 + row]; }

    std::array<float, 16> elements;
};

inline constexpr Matrix4x4 Matrix4x4::Identity{};
inline constexpr Matrix4x4 Matrix4x4::Zero{std::array<float, 16>{}};

}  // namespace engine
