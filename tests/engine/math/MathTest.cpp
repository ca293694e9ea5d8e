/*
 * Checks the scalar helpers of Math, from rounding and clamping to angles, damping and logarithms.
 * Rounding, wrapping and angle differences run as tables: a plain struct holds one row, a
 * parameterised fixture carries it, and the test body reads it through GetParam. The other tests
 * call the functions directly and share no state. In the SmoothDamp loops the returned value and
 * the velocity feed the next call, so their frames must run in order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <type_traits>

#include "engine/math/Math.h"

using namespace engine;

// One row of the rounding table. The expected value carries a sign as well, so -0.0f and 0.0f are
// different expectations.
struct RoundCase {
    float value;
    float rounded;
};

class MathRound : public testing::TestWithParam<RoundCase> {};

TEST_P(MathRound, HalvesGoToTheEvenNeighbour) {
    const RoundCase& c = GetParam();
    float rounded = Math::Round(c.value);
    EXPECT_EQ(rounded, c.rounded) << c.value;
    // EXPECT_EQ treats -0.0f and 0.0f as equal, so the sign bit is compared on its own. Without
    // this line, rounding -0.5f to +0.0f would pass.
    EXPECT_EQ(std::signbit(rounded), std::signbit(c.rounded)) << c.value;
    // The cast loses nothing because the expected value is already whole. New rows must stay
    // within the range of int, since casting a larger float is undefined.
    EXPECT_EQ(Math::RoundToInt(c.value), static_cast<int>(c.rounded)) << c.value;
}

INSTANTIATE_TEST_SUITE_P(Table, MathRound,
                         testing::Values(RoundCase{0.5f, 0.0f}, RoundCase{1.5f, 2.0f}, RoundCase{2.5f, 2.0f},
                                         RoundCase{-0.5f, -0.0f}, RoundCase{-1.5f, -2.0f}, RoundCase{-2.5f, -2.0f},
                                         RoundCase{0.49999997f, 0.0f}, RoundCase{0.51f, 1.0f},
                                         RoundCase{-0.51f, -1.0f}, RoundCase{7.0f, 7.0f},
                                         RoundCase{8388609.0f, 8388609.0f}));

TEST(Math, ToIntConversionsFloorCeilAndSaturate) {
    // Negative input separates flooring from a plain cast, which would cut -1.5 to -1.
    EXPECT_EQ(Math::FloorToInt(-1.5f), -2);
    EXPECT_EQ(Math::CeilToInt(-1.5f), -1);
    EXPECT_EQ(Math::FloorToInt(2.9f), 2);
    EXPECT_EQ(Math::CeilToInt(2.1f), 3);
    // Casting a float outside the range of int is undefined, so large values must stop at the
    // nearest limit and NaN must give 0.
    EXPECT_EQ(Math::RoundToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(Math::FloorToInt(-1e20f), std::numeric_limits<int>::min());
    EXPECT_EQ(Math::CeilToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(Math, ClampKeepsTheArgumentTypeAndMixesWithoutAmbiguity) {
    // The result type is fixed at compile time: ints alone stay int, and one float among them
    // makes the result float. An int result would turn Clamp(0.5f, 0, 1) into 0.
    static_assert(std::is_same_v<decltype(Math::Clamp(5, 0, 3)), int>);
    static_assert(std::is_same_v<decltype(Math::Clamp(0.5f, 0, 1)), float>);
    static_assert(std::is_same_v<decltype(Math::Max(1, 2.0f)), float>);
    EXPECT_EQ(Math::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Math::Clamp(-5, 0, 3), 0);
    EXPECT_FLOAT_EQ(Math::Clamp(2.5f, 0, 1), 1.0f);
    EXPECT_FLOAT_EQ(Math::Clamp01(-0.1f), 0.0f);
    EXPECT_FLOAT_EQ(Math::Clamp01(1.1f), 1.0f);
    EXPECT_FLOAT_EQ(Math::Clamp01(0.25f), 0.25f);
    EXPECT_FLOAT_EQ(Math::Min({3.0f, -1.0f, 2.0f}), -1.0f);
    EXPECT_EQ(Math::Max({3, 9, 2}), 9);
    // An empty list has no first element to start from, so zero is expected. The list type is
    // spelled out because empty braces carry no element type.
    EXPECT_FLOAT_EQ(Math::Max(std::initializer_list<float>{}), 0.0f);
    EXPECT_EQ(Math::Abs(-3), 3);
    // Zero counts as positive here; the result is 1, not 0.
    EXPECT_FLOAT_EQ(Math::Sign(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(Math::Sign(-0.001f), -1.0f);
}

TEST(Math, LerpsClampAndInverseLerpOfAnEmptyRangeIsZero) {
    EXPECT_FLOAT_EQ(Math::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_FLOAT_EQ(Math::Lerp(2.0f, 4.0f, -1.0f), 2.0f);
    // Without the clamp t runs past the end: 2 + (4 - 2) * 1.5 = 5.
    EXPECT_FLOAT_EQ(Math::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
    EXPECT_FLOAT_EQ(Math::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    // A descending range works too: (3.5 - 4) / (2 - 4) = 0.25.
    EXPECT_FLOAT_EQ(Math::InverseLerp(4.0f, 2.0f, 3.5f), 0.25f);
    EXPECT_FLOAT_EQ(Math::InverseLerp(2.0f, 4.0f, 10.0f), 1.0f);
    // Equal ends would mean dividing by zero, so the answer is 0 whether or not the value lies on
    // them.
    EXPECT_FLOAT_EQ(Math::InverseLerp(3.0f, 3.0f, 3.0f), 0.0f);
    EXPECT_FLOAT_EQ(Math::InverseLerp(3.0f, 3.0f, 7.0f), 0.0f);
    EXPECT_FLOAT_EQ(Math::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    EXPECT_FLOAT_EQ(Math::SmoothStep(0.0f, 10.0f, 2.0f), 10.0f);
}

// One input with the results expected from both wrapping functions.
struct WrapCase {
    float t;
    float length;
    float repeat;
    float pingPong;
};

class MathWrap : public testing::TestWithParam<WrapCase> {};

TEST_P(MathWrap, RepeatAndPingPongWrapNegativesFromTheTop) {
    const WrapCase& c = GetParam();
    EXPECT_NEAR(Math::Repeat(c.t, c.length), c.repeat, 1e-5f) << c.t;
    EXPECT_NEAR(Math::PingPong(c.t, c.length), c.pingPong, 1e-5f) << c.t;
}

// Repeat has a period of length, PingPong of twice the length. For t = 2.5 and length 2, Repeat
// leaves 0.5 while PingPong is already on its way back at 2 - 0.5 = 1.5. For t = -0.5 Repeat gives
// 1.5, where fmod would give -0.5.
INSTANTIATE_TEST_SUITE_P(Table, MathWrap,
                         testing::Values(WrapCase{0.5f, 2.0f, 0.5f, 0.5f}, WrapCase{2.5f, 2.0f, 0.5f, 1.5f},
                                         WrapCase{5.0f, 2.0f, 1.0f, 1.0f}, WrapCase{-0.5f, 2.0f, 1.5f, 0.5f},
                                         WrapCase{-3.0f, 2.0f, 1.0f, 1.0f}, WrapCase{-1.0f, 3.0f, 2.0f, 1.0f},
                                         WrapCase{4.0f, 2.0f, 0.0f, 0.0f}));

// Angles in degrees; delta is the signed turn from current to target. An exact half turn is
// expected as +180, not -180.
struct AngleCase {
    float current;
    float target;
    float delta;
};

class MathDeltaAngle : public testing::TestWithParam<AngleCase> {};

TEST_P(MathDeltaAngle, TakesTheShortWayAround) {
    const AngleCase& c = GetParam();
    EXPECT_NEAR(Math::DeltaAngle(c.current, c.target), c.delta, 1e-4f);
    // The interpolated angle is not wrapped: going from 350 to 10 ends at 370.
    EXPECT_NEAR(Math::LerpAngle(c.current, c.target, 1.0f), c.current + c.delta, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Table, MathDeltaAngle,
                         testing::Values(AngleCase{0.0f, 350.0f, -10.0f}, AngleCase{350.0f, 10.0f, 20.0f},
                                         AngleCase{10.0f, 350.0f, -20.0f}, AngleCase{0.0f, 180.0f, 180.0f},
                                         AngleCase{0.0f, 540.0f, 180.0f}, AngleCase{720.0f, -10.0f, -10.0f},
                                         AngleCase{-170.0f, 170.0f, -20.0f}, AngleCase{30.0f, 30.0f, 0.0f}));

TEST(Math, MoveTowardsStopsAtTheTargetAndAnglesWrap) {
    EXPECT_FLOAT_EQ(Math::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_FLOAT_EQ(Math::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    EXPECT_FLOAT_EQ(Math::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
    // The short way from 350 to 10 is +20, so a step of 5 gives 355. A step of 30 covers the whole
    // way and returns the target as given, 10 rather than 370.
    EXPECT_FLOAT_EQ(Math::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    EXPECT_FLOAT_EQ(Math::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
    EXPECT_FLOAT_EQ(Math::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
}

TEST(Math, SmoothDampConvergesWithoutOvershoot) {
    float current = 0.0f;
    float velocity = 0.0f;
    float previous = current;
    for (int frame = 0; frame < 600; ++frame) {
        current = Math::SmoothDamp(current, 10.0f, velocity, 0.3f, Math::Infinity, 1.0f / 60.0f);
        // ASSERT ends the test at the first bad frame, instead of reporting the same failure for
        // the frames after it.
        ASSERT_GE(current, previous) << "frame " << frame;
        ASSERT_LE(current, 10.0f) << "frame " << frame;
        previous = current;
    }
    EXPECT_NEAR(current, 10.0f, 1e-3f);

    // A velocity that would carry it past the target stops at the target instead.
    velocity = 1000.0f;
    // The velocity is passed by reference and must be cleared on arrival, or the next call would
    // start by pushing past the target.
    EXPECT_FLOAT_EQ(Math::SmoothDamp(9.0f, 10.0f, velocity, 0.3f, Math::Infinity, 0.1f), 10.0f);
    EXPECT_FLOAT_EQ(velocity, 0.0f);
}

TEST(Math, SmoothDampRespectsTheSpeedLimitAndAZeroStep) {
    float velocity = 0.0f;
    float current = 0.0f;
    for (int frame = 0; frame < 30; ++frame) {
        float next = Math::SmoothDamp(current, 100.0f, velocity, 0.1f, 5.0f, 0.02f);
        // A speed limit of 5 over 0.02 seconds allows 0.1 per frame; the extra 1e-4 absorbs
        // rounding.
        ASSERT_LE(next - current, 5.0f * 0.02f + 1e-4f) << "frame " << frame;
        current = next;
    }
    velocity = 2.0f;
    // With no time passed, both value and velocity must stay as they were. Deriving a velocity by
    // dividing by this step would give NaN or infinity.
    EXPECT_FLOAT_EQ(Math::SmoothDamp(1.0f, 5.0f, velocity, 0.3f, Math::Infinity, 0.0f), 1.0f);
    EXPECT_FLOAT_EQ(velocity, 2.0f);
}

TEST(Math, ApproximatelyIsRelativeWithAFloorNearZero) {
    EXPECT_TRUE(Math::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Math::Approximately(1.0f, 1.0001f));
    // The allowed difference grows with the values: 0.5 is accepted at a million, while 0.0001 is
    // too much at 1. The floor near zero is so small that 1e-30 still differs from 0.
    EXPECT_TRUE(Math::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Math::Approximately(0.0f, 1e-30f));
    EXPECT_TRUE(Math::Approximately(0.0f, 0.0f));
}

TEST(Math, PowersOfTwo) {
    struct Case {
        int value;
        bool isPower;
        int next;
        int closest;
    };
    // 5 is nearer to 4 than to 8, so closest and next differ. 3 lies midway between 2 and 4 and
    // goes up. Zero and negative input give 1 for both, though they are not powers themselves.
    for (const Case& c : {Case{0, false, 1, 1}, Case{1, true, 1, 1}, Case{2, true, 2, 2}, Case{3, false, 4, 4},
                          Case{5, false, 8, 4}, Case{7, false, 8, 8}, Case{1024, true, 1024, 1024},
                          Case{1025, false, 2048, 1024}, Case{-4, false, 1, 1}}) {
        EXPECT_EQ(Math::IsPowerOfTwo(c.value), c.isPower) << c.value;
        EXPECT_EQ(Math::NextPowerOfTwo(c.value), c.next) << c.value;
        EXPECT_EQ(Math::ClosestPowerOfTwo(c.value), c.closest) << c.value;
    }
}

TEST(Math, LogarithmsInAnyBase) {
    EXPECT_FLOAT_EQ(Math::Log(8.0f, 2.0f), 3.0f);
    EXPECT_FLOAT_EQ(Math::Log10(1000.0f), 3.0f);
    // Without a base the logarithm is the natural one, the inverse of Exp.
    EXPECT_FLOAT_EQ(Math::Log(Math::Exp(2.0f)), 2.0f);
}
