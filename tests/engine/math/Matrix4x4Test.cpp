/*
 * Checks the 4x4 transform matrix: building and inverting it, its storage order, the projections
 * and LookAt. A table of poses feeds two parameterised tests, which compare the matrix with its
 * inverse and with the same transform worked out from vectors and quaternions. Points are treated
 * as columns, so translation sits in the fourth column and the right-hand factor of a product acts
 * first. The projection tests look along -z, while LookAt points an object's +z at the target.
 */
#include <gtest/gtest.h>

#include "MathAssertions.h"
#include "engine/events/Exceptions.h"

using namespace engine;

// The parts of one transform, applied as scale, then rotation, then position. Scale components
// must not be zero, because the inverse test needs an invertible matrix.
struct Pose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};

// GoogleTest finds this function through the namespace of its argument, so it must stay in the
// same one as Pose. Without it a failing row would print as raw bytes.
void PrintTo(const Pose& p, std::ostream* os) {
    *os << "TRS(" << p.position.ToString() << ", " << p.rotation.EulerAngles().ToString() << ", "
        << p.scale.ToString() << ")";
}

class Matrix4x4Trs : public testing::TestWithParam<Pose> {};

TEST_P(Matrix4x4Trs, InverseUndoesTheTransform) {
    const Pose& p = GetParam();
    Matrix4x4 m = Matrix4x4::TRS(p.position, p.rotation, p.scale);
    Matrix4x4 inverse = m.Inverse();
    // Single precision: the error grows with the product of translation and inverse scale.
    EXPECT_TRUE(ApproxEqual(m * inverse, Matrix4x4::Identity, 2e-3f));
    EXPECT_TRUE(ApproxEqual(inverse * m, Matrix4x4::Identity, 2e-3f));
    Vector3 point(3, -2, 7);
    EXPECT_TRUE(ApproxEqual(inverse.MultiplyPoint(m.MultiplyPoint(point)), point, 1e-3f));
}

TEST_P(Matrix4x4Trs, AgreesWithRotatingAndScalingByHand) {
    const Pose& p = GetParam();
    Matrix4x4 m = Matrix4x4::TRS(p.position, p.rotation, p.scale);
    Vector3 v(1, 2, -3);
    // The scale works along the object's own axes, so it has to come before the rotation.
    Vector3 expected = p.position + p.rotation * Vector3::Scale(p.scale, v);
    EXPECT_TRUE(ApproxEqual(m.MultiplyPoint(v), expected, 1e-3f));
    EXPECT_TRUE(ApproxEqual(m.MultiplyPoint3x4(v), expected, 1e-3f));
    // A vector is a direction with length, so the translation is left out.
    EXPECT_TRUE(ApproxEqual(m.MultiplyVector(v), p.rotation * Vector3::Scale(p.scale, v), 1e-3f));
    EXPECT_TRUE(ApproxEqual(m.GetPosition(), p.position));
    EXPECT_TRUE(SameRotation(m.Rotation(), p.rotation, 0.05f));
    EXPECT_TRUE(ApproxEqual(m.LossyScale(), p.scale));
    // The rotation contributes a factor of 1 and the translation none, so a scale of (2, 3, 4)
    // gives 24.
    EXPECT_NEAR(m.Determinant(), p.scale.x * p.scale.y * p.scale.z, 1e-3f);
    // Composition applies the right-hand matrix first.
    Matrix4x4 t = Matrix4x4::Translate(p.position) * Matrix4x4::Rotate(p.rotation) * Matrix4x4::Scale(p.scale);
    EXPECT_TRUE(ApproxEqual(t, m));
}

// In the third row a scale of 0.01 with a translation of -100 puts 10000 into the inverse, which
// is why the inverse test needs a wide tolerance.
INSTANTIATE_TEST_SUITE_P(Table, Matrix4x4Trs,
                         testing::Values(Pose{Vector3::Zero, Quaternion::Identity, Vector3::One},
                                         Pose{Vector3(1, 2, 3), Quaternion::Euler(30, 45, 60), Vector3(2, 3, 4)},
                                         Pose{Vector3(-100, 5, 40), Quaternion::Euler(0, 180, 0), Vector3(0.01f, 1, 1)},
                                         Pose{Vector3(0, 0, 0), Quaternion::Euler(90, 0, 0), Vector3(1, 1, 1)},
                                         Pose{Vector3(5, 5, 5), Quaternion::Euler(200, 10, 300),
                                              Vector3(0.5f, 0.5f, 0.5f)}));

TEST(Matrix4x4, StoresColumnsContiguously) {
    Matrix4x4 m = Matrix4x4::Translate(Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(m(0, 3), 1.0f);
    EXPECT_FLOAT_EQ(m(2, 3), 3.0f);
    // Element (row, column) lies at column * 4 + row, so (0, 3) is at 12 and (1, 0) at 1.
    EXPECT_FLOAT_EQ(m.Data()[12], 1.0f);
    EXPECT_FLOAT_EQ(m.Data()[13], 2.0f);
    EXPECT_FLOAT_EQ(m.Data()[14], 3.0f);
    EXPECT_FLOAT_EQ(m.Data()[15], 1.0f);
    m(1, 0) = 9.0f;
    EXPECT_FLOAT_EQ(m.Data()[1], 9.0f);
    EXPECT_EQ(m.GetRow(1), Vector4(9, 1, 0, 2));
    EXPECT_EQ(m.GetColumn(0), Vector4(1, 9, 0, 0));
    EXPECT_EQ(m.Transpose().GetRow(0), Vector4(1, 9, 0, 0));
}

TEST(Matrix4x4, RowsAndColumnsCanBeSetAndIndicesAreChecked) {
    Matrix4x4 m = Matrix4x4::Zero;
    m.SetRow(2, Vector4(1, 2, 3, 4));
    // Row 2 and column 0 share element (2, 0). The column is written last, so the 1 from SetRow
    // becomes 7.
    m.SetColumn(0, Vector4(5, 6, 7, 8));
    EXPECT_EQ(m.GetRow(2), Vector4(7, 2, 3, 4));
    EXPECT_EQ(m.GetColumn(0), Vector4(5, 6, 7, 8));
    EXPECT_THROW(m.GetRow(4), ArgumentOutOfRangeException);
    EXPECT_THROW(m.SetColumn(-1, Vector4::One), ArgumentOutOfRangeException);
    EXPECT_THROW(m(0, 4), ArgumentOutOfRangeException);
    // The default matrix is the identity, not zero; the singular matrix test below builds on that.
    EXPECT_EQ(Matrix4x4(), Matrix4x4::Identity);
}

TEST(Matrix4x4, SingularMatrixInvertsToZero) {
    Matrix4x4 m = Matrix4x4::Scale(Vector3(1, 0, 1));
    EXPECT_FLOAT_EQ(m.Determinant(), 0.0f);
    // A matrix without an inverse gives zero rather than an exception or infinities.
    EXPECT_EQ(m.Inverse(), Matrix4x4::Zero);
    Matrix4x4 repeatedRow;
    // Two equal rows make the determinant zero although neither row is zero itself.
    repeatedRow.SetRow(1, repeatedRow.GetRow(0));
    EXPECT_EQ(repeatedRow.Inverse(), Matrix4x4::Zero);
}

TEST(Matrix4x4, PerspectiveMapsNearToMinusOneAndFarToPlusOne) {
    float nearPlane = 0.3f;
    float farPlane = 1000.0f;
    float fov = 60.0f;
    float aspect = 16.0f / 9.0f;
    Matrix4x4 p = Matrix4x4::Perspective(fov, aspect, nearPlane, farPlane);
    // The point comes out at -1 only if MultiplyPoint divides by w.
    EXPECT_NEAR(p.MultiplyPoint(Vector3(0, 0, -nearPlane)).z, -1.0f, 1e-4f);
    // Moving the point sideways must not change its depth.
    EXPECT_NEAR(p.MultiplyPoint(Vector3(10, -20, -farPlane)).z, 1.0f, 1e-4f);
    // The top edge of the field of view lands on y = 1, the right edge on x = 1.
    float halfHeight = Math::Tan(fov * 0.5f * Math::Deg2Rad) * 10.0f;
    // Depth is not linear in z, so the expected value is taken from a point on the axis at the
    // same distance.
    EXPECT_TRUE(ApproxEqual(p.MultiplyPoint(Vector3(halfHeight * aspect, halfHeight, -10.0f)),
                            Vector3(1, 1, p.MultiplyPoint(Vector3(0, 0, -10)).z)));
    // Zero aspect and equal planes would divide by zero, and half of 180 degrees has no finite
    // tangent.
    EXPECT_THROW(Matrix4x4::Perspective(60, 0, 0.3f, 100), ArgumentException);
    EXPECT_THROW(Matrix4x4::Perspective(60, 1, 5, 5), ArgumentException);
    EXPECT_THROW(Matrix4x4::Perspective(180, 1, 0.3f, 100), ArgumentException);
}

TEST(Matrix4x4, OrthoMapsTheBoxOntoTheClipCube) {
    Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -2, 2, 1, 11);
    EXPECT_TRUE(ApproxEqual(o.MultiplyPoint(Vector3(-4, -2, -1)), Vector3(-1, -1, -1)));
    EXPECT_TRUE(ApproxEqual(o.MultiplyPoint(Vector3(4, 2, -11)), Vector3(1, 1, 1)));
    // Depth is linear here: the middle of 1 and 11 is 6, which lands on 0.
    EXPECT_TRUE(ApproxEqual(o.MultiplyPoint(Vector3(0, 0, -6)), Vector3(0, 0, 0)));
    EXPECT_THROW(Matrix4x4::Ortho(1, 1, 0, 1, 0, 1), ArgumentException);
}

TEST(Matrix4x4, LookAtPlacesAnObjectFacingTheTarget) {
    Vector3 from(1, 5, -10);
    Vector3 to(4, 1, 2);
    Matrix4x4 m = Matrix4x4::LookAt(from, to, Vector3::Up);
    EXPECT_TRUE(ApproxEqual(m.GetPosition(), from));
    float distance = Vector3::Distance(from, to);
    // The offset (3, -4, 12) has length 13, so the local point (0, 0, 13) must land on the target.
    EXPECT_TRUE(ApproxEqual(m.MultiplyPoint(Vector3(0, 0, distance)), to, 1e-3f));
    // The line of sight is tilted, so local up cannot match world up exactly; it only has to point
    // upwards.
    EXPECT_GT(m.MultiplyVector(Vector3::Up).y, 0.0f);
    // The view matrix keeps local axes: the target lies straight ahead on +z.
    EXPECT_TRUE(ApproxEqual(m.Inverse().MultiplyPoint(to), Vector3(0, 0, distance), 1e-3f));
}
