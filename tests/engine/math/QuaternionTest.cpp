/*
 * Checks quaternion rotations: axis angles, Euler angles, look directions, interpolation and
 * inverses. Tables cover the axis conventions and the round trip through Euler angles; the
 * remaining tests call the functions directly. Two kinds of comparison matter throughout:
 * operator== tells q from -q, although both are the same rotation, so tests that care only about
 * the turn use SameRotation or compare rotated vectors. Products read from right to left, with the
 * right-hand rotation applied first.
 */
#include <gtest/gtest.h>

#include "MathAssertions.h"

using namespace engine;

// One rotation with a vector to turn and the result expected. The name identifies the row in
// failure output.
struct RotationCase {
    const char* name;
    Quaternion rotation;
    Vector3 input;
    Vector3 expected;
};

void PrintTo(const RotationCase& c, std::ostream* os) { *os << c.name; }

class QuaternionAxes : public testing::TestWithParam<RotationCase> {};

TEST_P(QuaternionAxes, PositiveAnglesTurnClockwiseAndEulerAppliesZThenXThenY) {
    const RotationCase& c = GetParam();
    EXPECT_TRUE(ApproxEqual(c.rotation * c.input, c.expected)) << c.name;
}

// For "x before y", pitch turns forward to down and yaw leaves down alone. With yaw first, forward
// would become right, which pitch leaves alone. In "all three", up rolls to left, pitch leaves it,
// and yaw carries it to forward. The half turn has an axis of length 2, so the axis must be
// normalised.
INSTANTIATE_TEST_SUITE_P(
    Table, QuaternionAxes,
    testing::Values(RotationCase{"yaw", Quaternion::AngleAxis(90, Vector3::Up), Vector3::Forward, Vector3::Right},
                    RotationCase{"yaw back", Quaternion::AngleAxis(-90, Vector3::Up), Vector3::Forward, Vector3::Left},
                    RotationCase{"pitch", Quaternion::Euler(90, 0, 0), Vector3::Forward, Vector3::Down},
                    RotationCase{"pitch up", Quaternion::Euler(-90, 0, 0), Vector3::Forward, Vector3::Up},
                    RotationCase{"pitch of up", Quaternion::Euler(90, 0, 0), Vector3::Up, Vector3::Forward},
                    RotationCase{"euler yaw", Quaternion::Euler(0, 90, 0), Vector3::Forward, Vector3::Right},
                    RotationCase{"roll", Quaternion::Euler(0, 0, 90), Vector3::Right, Vector3::Up},
                    RotationCase{"roll of up", Quaternion::Euler(0, 0, 90), Vector3::Up, Vector3::Left},
                    // Each of these gives a different answer if the order of the axes is wrong.
                    RotationCase{"x before y", Quaternion::Euler(90, 90, 0), Vector3::Forward, Vector3::Down},
                    RotationCase{"z before y", Quaternion::Euler(0, 90, 90), Vector3::Right, Vector3::Up},
                    RotationCase{"z before x", Quaternion::Euler(90, 0, 90), Vector3::Right, Vector3::Forward},
                    RotationCase{"all three", Quaternion::Euler(Vector3(90, 90, 90)), Vector3::Up, Vector3::Forward},
                    RotationCase{"half turn", Quaternion::AngleAxis(180, Vector3(0, 2, 0)), Vector3::Forward,
                                 Vector3::Back}));

TEST(Quaternion, EulerIsTheProductOfAxisRotations) {
    for (Vector3 e : {Vector3(10, 20, 30), Vector3(-45, 170, 5), Vector3(80, -30, 200)}) {
        Quaternion expected = Quaternion::AngleAxis(e.y, Vector3::Up) * Quaternion::AngleAxis(e.x, Vector3::Right) *
                              Quaternion::AngleAxis(e.z, Vector3::Forward);
        // This equality also demands the same sign, not just the same rotation.
        EXPECT_EQ(Quaternion::Euler(e), expected) << e.ToString();
    }
}

class QuaternionEulerRoundTrip : public testing::TestWithParam<Vector3> {};

TEST_P(QuaternionEulerRoundTrip, GivesTheSameRotationWithAnglesInZeroTo360) {
    Quaternion q = Quaternion::Euler(GetParam());
    Vector3 angles = q.EulerAngles();
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(angles[i], 0.0f) << angles.ToString();
        EXPECT_LT(angles[i], 360.0f) << angles.ToString();
    }
    // Several angle triples describe one rotation: a pitch of 120 equals a pitch of 60 with yaw
    // and roll both 180. The rotations are therefore compared, not the angles.
    EXPECT_TRUE(SameRotation(Quaternion::Euler(angles), q, 0.02f)) << angles.ToString();
}

// At a pitch of 90 or 270 yaw and roll turn about the same axis, so only their combined effect can
// be recovered. The row (90, 30, 45) need not come back with the same yaw and roll.
INSTANTIATE_TEST_SUITE_P(Table, QuaternionEulerRoundTrip,
                         testing::Values(Vector3(0, 0, 0), Vector3(10, 20, 30), Vector3(350, 10, 200),
                                         Vector3(45, 135, 270), Vector3(89, 30, 60), Vector3(-89.9f, 5, 5),
                                         Vector3(90, 30, 0), Vector3(90, 30, 45), Vector3(270, 120, 10),
                                         Vector3(-90, 0, 0), Vector3(0, 359.9f, 0), Vector3(120, 0, 0)));

TEST(Quaternion, EulerAnglesRecoverAnglesInTheirMainRange) {
    struct Case {
        Vector3 input;
        Vector3 expected;
    };
    // Here the angles themselves are compared, so pitch stays within -90 to 90, with 270 standing
    // for -90. Results wrap into 0 to 360: -10 becomes 350 and 450 becomes 90. At a vertical pitch
    // the whole turn is expected in yaw, with roll at 0.
    for (const Case& c : {Case{{10, 20, 30}, {10, 20, 30}}, Case{{-10, -20, -30}, {350, 340, 330}},
                          Case{{0, 450, 0}, {0, 90, 0}}, Case{{90, 30, 0}, {90, 30, 0}},
                          Case{{270, 40, 0}, {270, 40, 0}}}) {
        EXPECT_TRUE(ApproxEqual(Quaternion::Euler(c.input).EulerAngles(), c.expected, 0.05f)) << c.input.ToString();
    }
}

TEST(Quaternion, LookRotationTurnsForwardOntoTheDirection) {
    // Up and Down run along the world's up axis, where a cross product with that axis vanishes and
    // cannot supply a sideways axis. The result must still be a unit quaternion.
    for (Vector3 direction : {Vector3(1, 2, 3), Vector3::Back, Vector3::Right, Vector3(0, -1, 0.001f), Vector3::Up,
                              Vector3::Down, Vector3(-5, 0, -5)}) {
        Quaternion q = Quaternion::LookRotation(direction);
        EXPECT_TRUE(ApproxEqual(q * Vector3::Forward, direction.Normalized())) << direction.ToString();
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
    // Up stays up when it is perpendicular to the direction.
    EXPECT_TRUE(ApproxEqual(Quaternion::LookRotation(Vector3::Right) * Vector3::Up, Vector3::Up));
    // The second argument says where the local up should point.
    EXPECT_TRUE(ApproxEqual(Quaternion::LookRotation(Vector3::Forward, Vector3::Right) * Vector3::Up, Vector3::Right));
    // A zero direction gives nothing to look at, so no turn is expected.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero), Quaternion::Identity);
}

TEST(Quaternion, SlerpHitsEndPointsAndMidpointsAndClampsT) {
    Quaternion a = Quaternion::Identity;
    Quaternion b = Quaternion::AngleAxis(90, Vector3::Up);
    EXPECT_EQ(Quaternion::Slerp(a, b, 0.0f), a);
    EXPECT_EQ(Quaternion::Slerp(a, b, 1.0f), b);
    EXPECT_EQ(Quaternion::Slerp(a, b, 0.5f), Quaternion::AngleAxis(45, Vector3::Up));
    // The angle grows evenly with t: a quarter of 90 degrees is 22.5.
    EXPECT_EQ(Quaternion::Slerp(a, b, 0.25f), Quaternion::AngleAxis(22.5f, Vector3::Up));
    EXPECT_EQ(Quaternion::Slerp(a, b, 2.0f), b);
    // Past t = 1 the turn goes on to 180 degrees. Either sign of the quaternion is acceptable
    // there, so the rotations are compared.
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::AngleAxis(180, Vector3::Up)));
    // Nearly equal rotations take the straight-line path and stay normalised.
    Quaternion close = Quaternion::AngleAxis(0.01f, Vector3::Right);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, close, 0.5f), Quaternion::AngleAxis(0.005f, Vector3::Right), 1e-3f));
}

TEST(Quaternion, InterpolationTakesTheShortWay) {
    Quaternion a = Quaternion::AngleAxis(170, Vector3::Up);
    Quaternion b = Quaternion::AngleAxis(-170, Vector3::Up);
    // The two yaws are 20 degrees apart across 180, so halfway faces back. Blending the long way
    // round would face forward.
    EXPECT_TRUE(ApproxEqual(Quaternion::Slerp(a, b, 0.5f) * Vector3::Forward, Vector3::Back));
    EXPECT_TRUE(ApproxEqual(Quaternion::Lerp(a, b, 0.5f) * Vector3::Forward, Vector3::Back));
    Quaternion q = Quaternion::Lerp(Quaternion::Identity, Quaternion::AngleAxis(60, Vector3::Right), 0.5f);
    // A straight blend of two unit quaternions is shorter than 1, so Lerp has to normalise its
    // result.
    EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity, q), 30.0f, 0.5f);
}

TEST(Quaternion, FromToRotationTurnsOneDirectionOntoTheOther) {
    struct Case {
        Vector3 from;
        Vector3 to;
    };
    // Opposite directions have a zero cross product and no single axis between them. Any
    // perpendicular axis will do, so only the turned vector is checked. Up * 3 shows that length
    // does not matter.
    for (const Case& c : {Case{Vector3::Forward, Vector3::Right}, Case{Vector3::Up * 3.0f, Vector3::Forward},
                          Case{Vector3::Forward, Vector3::Back}, Case{Vector3::Up, Vector3::Down},
                          Case{Vector3(1, 2, 3), Vector3(-2, 0.5f, 1)}, Case{Vector3::Right, Vector3::Right}}) {
        Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        EXPECT_TRUE(ApproxEqual(q * c.from.Normalized(), c.to.Normalized()))
            << c.from.ToString() << " -> " << c.to.ToString();
    }
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::Forward, Vector3::Right), Quaternion::AngleAxis(90, Vector3::Up));
}

TEST(Quaternion, InverseUndoesTheRotation) {
    Quaternion q = Quaternion::Euler(30, -60, 100);
    Vector3 v(1, 2, 3);
    EXPECT_EQ(q * Quaternion::Inverse(q), Quaternion::Identity);
    EXPECT_TRUE(ApproxEqual(Quaternion::Inverse(q) * (q * v), v));
    // The product applies the right-hand rotation first.
    Quaternion yaw = Quaternion::AngleAxis(90, Vector3::Up);
    Quaternion pitch = Quaternion::AngleAxis(90, Vector3::Right);
    EXPECT_TRUE(ApproxEqual((yaw * pitch) * Vector3::Forward, yaw * (pitch * Vector3::Forward)));
    // Pitch first takes forward to down, which yaw leaves alone. In the other order yaw takes
    // forward to right, which pitch leaves alone.
    EXPECT_TRUE(ApproxEqual((yaw * pitch) * Vector3::Forward, Vector3::Down));
    EXPECT_TRUE(ApproxEqual((pitch * yaw) * Vector3::Forward, Vector3::Right));
}

TEST(Quaternion, NegatedQuaternionIsTheSameRotationButNotEqual) {
    Quaternion q = Quaternion::Euler(10, 20, 30);
    Quaternion negated{-q.x, -q.y, -q.z, -q.w};
    EXPECT_FALSE(q == negated);
    EXPECT_TRUE(ApproxEqual(q * Vector3::One, negated * Vector3::One));
    // The angle between q and -q must be 0, so the sign of their dot product has to be ignored.
    EXPECT_NEAR(Quaternion::Angle(q, negated), 0.0f, 1e-3f);
}

TEST(Quaternion, AngleAndRotateTowards) {
    Quaternion from = Quaternion::Identity;
    Quaternion to = Quaternion::AngleAxis(90, Vector3::Right);
    EXPECT_NEAR(Quaternion::Angle(from, to), 90.0f, 1e-3f);
    // The cosine of half this angle is only about 1e-7 below 1, close to the spacing of floats
    // there. Taking acos of a float dot product would miss the tolerance.
    EXPECT_NEAR(Quaternion::Angle(from, Quaternion::AngleAxis(0.05f, Vector3::Up)), 0.05f, 1e-3f);
    // The limit is in degrees. When it exceeds the remaining angle, as with 100 against 90, the
    // result is the target itself.
    Quaternion step = Quaternion::RotateTowards(from, to, 30.0f);
    EXPECT_EQ(step, Quaternion::AngleAxis(30, Vector3::Right));
    EXPECT_EQ(Quaternion::RotateTowards(from, to, 100.0f), to);
}

TEST(Quaternion, AngleAxisRoundTrip) {
    float angle = 0;
    Vector3 axis;
    Quaternion::AngleAxis(70, Vector3(1, 1, 0)).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 70.0f, 1e-3f);
    EXPECT_TRUE(ApproxEqual(axis, Vector3(1, 1, 0).Normalized()));
    // Without a turn no axis is defined, so only the angle is checked.
    Quaternion::Identity.ToAngleAxis(angle, axis);
    EXPECT_FLOAT_EQ(angle, 0.0f);
    EXPECT_EQ(Quaternion::AngleAxis(30, Vector3::Zero), Quaternion::Identity);
    // Dividing by a zero length would give NaN; the identity is expected instead.
    EXPECT_EQ(Quaternion(0, 0, 0, 0).Normalized(), Quaternion::Identity);
    EXPECT_EQ(Quaternion(0, 0, 0, 2).Normalized(), Quaternion::Identity);
}
