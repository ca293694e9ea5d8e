/*
 * Checks Vector2, Vector3 and Vector4: products, angles, normalising, indexing, movement and
 * conversions. One table covers signed angles in 3D; the other tests call the functions directly.
 * The axes are left-handed, so positive 3D angles are clockwise about their axis, while 2D angles
 * are positive counter-clockwise. EXPECT_EQ on vectors goes through a tolerant operator==, so it
 * accepts small rounding errors.
 */
#include <gtest/gtest.h>

#include "MathAssertions.h"
#include "engine/events/Exceptions.h"

using namespace engine;

TEST(Vector3, CrossFollowsTheLeftHandedAxes) {
    EXPECT_EQ(Vector3::Cross(Vector3::Right, Vector3::Up), Vector3::Forward);
    EXPECT_EQ(Vector3::Cross(Vector3::Up, Vector3::Forward), Vector3::Right);
    EXPECT_EQ(Vector3::Cross(Vector3::Forward, Vector3::Right), Vector3::Up);
    // Swapping the operands flips the sign of the result.
    EXPECT_EQ(Vector3::Cross(Vector3::Up, Vector3::Right), Vector3::Back);
}

TEST(Vector3, EqualityToleratesRoundingOnly) {
    // A difference of about 1e-6 passes as rounding, while 1e-4 already counts as a different
    // vector.
    EXPECT_EQ(Vector3(1, 2, 3), Vector3(1.000001f, 2, 3));
    EXPECT_NE(Vector3(1, 2, 3), Vector3(1.0001f, 2, 3));
    EXPECT_EQ(Vector2(1, 2), Vector2(1, 2.000001f));
    EXPECT_NE(Vector4(1, 2, 3, 4), Vector4(1, 2, 3, 4.001f));
}

// Two directions, the axis that decides the sign, and the signed angle expected between them.
struct SignedAngleCase {
    Vector3 from;
    Vector3 to;
    Vector3 axis;
    float degrees;
};

class Vector3SignedAngle : public testing::TestWithParam<SignedAngleCase> {};

TEST_P(Vector3SignedAngle, IsPositiveForClockwiseTurnsAboutTheAxis) {
    const SignedAngleCase& c = GetParam();
    EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, c.axis), c.degrees, 1e-3f);
    // The unsigned angle must be the size of the signed one.
    EXPECT_NEAR(Vector3::Angle(c.from, c.to), Math::Abs(c.degrees), 1e-3f);
}

// The factor of 5 must drop out of the angle. For a half turn the cross product is zero and gives
// no sign, so +180 is expected. A zero vector has no direction and gives 0.
INSTANTIATE_TEST_SUITE_P(
    Table, Vector3SignedAngle,
    testing::Values(SignedAngleCase{Vector3::Forward, Vector3::Right, Vector3::Up, 90.0f},
                    SignedAngleCase{Vector3::Right, Vector3::Forward, Vector3::Up, -90.0f},
                    SignedAngleCase{Vector3::Forward, Vector3::Down, Vector3::Right, 90.0f},
                    SignedAngleCase{Vector3::Forward, Vector3(1, 0, 1) * 5.0f, Vector3::Up, 45.0f},
                    SignedAngleCase{Vector3::Forward, Vector3::Back, Vector3::Up, 180.0f},
                    SignedAngleCase{Vector3::Zero, Vector3::Right, Vector3::Up, 0.0f}));

TEST(Vector2, AnglesAreCounterClockwisePositive) {
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::Right, Vector2::Up), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::Up, Vector2::Right), -90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::Angle(Vector2::Right, Vector2(-1, 1)), 135.0f, 1e-4f);
    EXPECT_FLOAT_EQ(Vector2::Angle(Vector2::Zero, Vector2::Up), 0.0f);
    EXPECT_EQ(Vector2::Perpendicular(Vector2::Right), Vector2::Up);
}

TEST(Vector3, NormalizingAVeryShortVectorGivesZero) {
    // Dividing by such a small length would blow rounding noise up into a full direction, so the
    // result is zero.
    EXPECT_EQ(Vector3(1e-6f, 0, 0).Normalized(), Vector3::Zero);
    EXPECT_EQ(Vector2(0, 1e-6f).Normalized(), Vector2::Zero);
    EXPECT_EQ(Vector4(0, 0, 0, 1e-6f).Normalized(), Vector4::Zero);
    Vector3 v(3, 0, 4);
    // Normalize changes the vector in place, whereas Normalized returns a new one.
    v.Normalize();
    EXPECT_EQ(v, Vector3(0.6f, 0, 0.8f));
    EXPECT_FLOAT_EQ(Vector2(3, 4).Normalized().Magnitude(), 1.0f);
}

TEST(Vector3, IndexingOutsideTheComponentsThrows) {
    Vector3 v(1, 2, 3);
    v[2] = 5;
    EXPECT_FLOAT_EQ(v.z, 5.0f);
    EXPECT_THROW(v[3], ArgumentOutOfRangeException);
    // Negative indices must be refused too, not only those past the end.
    EXPECT_THROW(Vector2()[-1], ArgumentOutOfRangeException);
    EXPECT_FLOAT_EQ(Vector4(1, 2, 3, 4)[3], 4.0f);
    EXPECT_THROW(Vector4()[4], ArgumentOutOfRangeException);
}

TEST(Vector3, ProjectionAndReflection) {
    Vector3 v(2, 3, 4);
    // The length of the axis must cancel out: 30 / 100 * 10 = 3. A zero axis would divide by zero,
    // so the projection is zero.
    EXPECT_EQ(Vector3::Project(v, Vector3::Up * 10.0f), Vector3(0, 3, 0));
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::Up), Vector3(2, 0, 4));
    EXPECT_EQ(Vector3::Project(v, Vector3::Zero), Vector3::Zero);
    // The dot product is -1, so removing twice that part of the normal adds (0, 2, 0).
    EXPECT_EQ(Vector3::Reflect(Vector3(1, -1, 0), Vector3::Up), Vector3(1, 1, 0));
    EXPECT_EQ(Vector2::Reflect(Vector2(1, -1), Vector2::Up), Vector2(1, 1));
}

TEST(Vector3, MovesAndClampsByLength) {
    EXPECT_EQ(Vector3::MoveTowards(Vector3::Zero, Vector3(0, 0, 10), 3.0f), Vector3(0, 0, 3));
    EXPECT_EQ(Vector3::MoveTowards(Vector3::Zero, Vector3(0, 0, 2), 3.0f), Vector3(0, 0, 2));
    // The target is 10 away, so a step of 5 covers half of it.
    EXPECT_EQ(Vector2::MoveTowards(Vector2::Zero, Vector2(6, 8), 5.0f), Vector2(3, 4));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 6, 8), 5.0f), Vector3(0, 3, 4));
    // A vector below the limit keeps its length; it is not stretched up to 5.
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 1, 1), 5.0f), Vector3(0, 1, 1));
    EXPECT_EQ(Vector3::Scale(Vector3(1, 2, 3), Vector3(2, 3, 4)), Vector3(2, 6, 12));
    EXPECT_EQ(Vector3::Min(Vector3(1, 5, 3), Vector3(2, 3, 4)), Vector3(1, 3, 3));
    EXPECT_EQ(Vector3::Max(Vector3(1, 5, 3), Vector3(2, 3, 4)), Vector3(2, 5, 4));
    EXPECT_EQ(Vector3::Lerp(Vector3::Zero, Vector3::One, 2.0f), Vector3::One);
    EXPECT_EQ(Vector3::LerpUnclamped(Vector3::Zero, Vector3::One, 2.0f), Vector3::One * 2.0f);
}

TEST(Vector3, SlerpFollowsTheArcAndBlendsTheLength) {
    // The direction goes halfway along the arc and the length halfway from 1 to 2, giving 1.5.
    Vector3 middle = Vector3::Slerp(Vector3::Forward, Vector3::Right * 2.0f, 0.5f);
    EXPECT_TRUE(ApproxEqual(middle, Vector3(1, 0, 1).Normalized() * 1.5f));
    EXPECT_TRUE(ApproxEqual(Vector3::Slerp(Vector3::Forward, Vector3::Right, 0.0f), Vector3::Forward));
    EXPECT_TRUE(ApproxEqual(Vector3::Slerp(Vector3::Forward, Vector3::Right, 3.0f), Vector3::Right));
    // No single arc joins opposite directions, so the test accepts any perpendicular one of unit
    // length. A straight blend would pass through zero.
    Vector3 acrossOpposites = Vector3::Slerp(Vector3::Forward, Vector3::Back, 0.5f);
    EXPECT_NEAR(acrossOpposites.Magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(acrossOpposites, Vector3::Forward), 0.0f, 1e-5f);
}

TEST(Vector3, RotateTowardsLimitsTurnAndLengthChange) {
    // The turn is limited in radians and the length separately: from 1 towards 3 by at most 0.5
    // gives 1.5.
    Vector3 turned = Vector3::RotateTowards(Vector3::Forward, Vector3::Right * 3.0f, 30.0f * Math::Deg2Rad, 0.5f);
    EXPECT_NEAR(Vector3::Angle(Vector3::Forward, turned), 30.0f, 1e-3f);
    EXPECT_NEAR(turned.Magnitude(), 1.5f, 1e-5f);
    EXPECT_GT(turned.x, 0.0f);
    // Limits larger than needed must stop at the target.
    EXPECT_TRUE(ApproxEqual(Vector3::RotateTowards(Vector3::Forward, Vector3::Right, Math::PI, 1.0f), Vector3::Right));
}

TEST(Vector3, SmoothDampReachesTheTargetWithoutPassingIt) {
    Vector3 target(3, 0, 4);
    Vector3 current;
    Vector3 velocity;
    for (int frame = 0; frame < 600; ++frame) {
        current = Vector3::SmoothDamp(current, target, velocity, 0.2f, Math::Infinity, 1.0f / 60.0f);
        // The target has length 5, so the part of the position along its direction must not exceed
        // 5.
        ASSERT_LE(Vector3::Dot(current, target.Normalized()), 5.0f + 1e-4f) << "frame " << frame;
    }
    EXPECT_TRUE(ApproxEqual(current, target, 1e-3f));

    Vector2 velocity2;
    Vector2 next = Vector2::SmoothDamp(Vector2::Zero, Vector2(100, 0), velocity2, 0.1f, 2.0f, 0.5f);
    // A speed limit of 2 over half a second allows one unit of travel, however far the target is.
    EXPECT_LE(next.Magnitude(), 2.0f * 0.5f + 1e-4f);
}

TEST(Vector2, ConvertsToAndFromVector3) {
    EXPECT_EQ(Vector2(1, 2).ToVector3(), Vector3(1, 2, 0));
    EXPECT_EQ(Vector2(Vector3(1, 2, 3)), Vector2(1, 2));
}

TEST(Vector4, ConvertsToAndFromVector3) {
    Vector4 v(Vector3(1, 2, 3), 4);
    EXPECT_FLOAT_EQ(v.w, 4.0f);
    EXPECT_EQ(v.ToVector3(), Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(Vector4::Dot(v, Vector4::One), 10.0f);
    EXPECT_FLOAT_EQ(Vector4(2, 0, 0, 0).Normalized().x, 1.0f);
    // The fourth component is blended like the others: half of 4 is 2.
    EXPECT_EQ(Vector4::Lerp(Vector4::Zero, v, 0.5f), Vector4(0.5f, 1, 1.5f, 2));
}
