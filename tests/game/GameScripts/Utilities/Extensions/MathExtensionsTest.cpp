/*
 * Pins the numeric helpers to worked values: normalizing and remapping ranges, rounding, averages,
 * saturating conversions, angles and plane geometry. The tests share no state and can run in any
 * order. The edge cases carry much of the contract: empty ranges, halves, 32-bit wrap, NaN and
 * infinities have fixed answers that a changed formula could break.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "game/GameScripts/Utilities/Extensions/MathExtensions.h"

TEST(MathExtensions, NormalizingAndRemapping) {
    EXPECT_FLOAT_EQ(MathExtensions::Normalize(15.0f, 10.0f, 20.0f), 0.5f);
    EXPECT_FLOAT_EQ(MathExtensions::Normalize(30.0f, 10.0f, 20.0f), 2.0f);
    EXPECT_FLOAT_EQ(MathExtensions::Normalize(30.0f, 10.0f, 20.0f, false, true), 1.0f);
    // The fourth argument flips the result and the fifth limits it to 0..1: 12 lies at 0.2 of the
    // range, which flips to 0.8.
    EXPECT_FLOAT_EQ(MathExtensions::Normalize(12.0f, 10.0f, 20.0f, true, false), 0.8f);
    EXPECT_FLOAT_EQ(MathExtensions::Normalize(0.0f, 10.0f, 20.0f, true, true), 1.0f);
    // An empty range divides 0 by 0 here and gives NaN, whereas InverseLerp01 answers 0 for it.
    EXPECT_TRUE(std::isnan(MathExtensions::Normalize(1.0f, 1.0f, 1.0f)));
    // The upper bound comes first: 10 + 0.25 * (20 - 10) = 12.5, where the other order would give
    // 17.5.
    EXPECT_FLOAT_EQ(MathExtensions::Denormalize(0.25f, 20.0f, 10.0f), 12.5f);
    EXPECT_FLOAT_EQ(MathExtensions::InverseLerp01(5.0f, 5.0f, 5.0f), 0.0f);
    EXPECT_FLOAT_EQ(MathExtensions::InverseLerp01(25.0f, 10.0f, 20.0f), 1.0f);
    EXPECT_FLOAT_EQ(MathExtensions::InverseLerp01(std::uint64_t{15}, 10.0f, 20.0f), 0.5f);
    EXPECT_FLOAT_EQ(MathExtensions::Remap(5.0f, 0.0f, 10.0f, 100.0f, 200.0f), 150.0f);
    EXPECT_FLOAT_EQ(MathExtensions::Remap(20, 0, 10, 100.0f, 200.0f), 300.0f);
    EXPECT_TRUE(MathExtensions::Approximately(1.0f, 1.1f, 0.11f));
    EXPECT_FALSE(MathExtensions::Approximately(1.0f, 1.2f, 0.1f));
}

TEST(MathExtensions, RoundingTakesHalvesToEven) {
    struct Case {
        float value;
        int digits;
        float expected;
    };
    // Ties go to the even digit, so 1.25 becomes 12.5 tenths and then 1.2. Negative digits round
    // left of the point: 1234 is 12.34 hundreds, hence 1200.
    const std::vector<Case> cases = {
        {2.5f, 0, 2.0f}, {3.5f, 0, 4.0f}, {-2.5f, 0, -2.0f}, {1.25f, 1, 1.2f}, {1.2345f, 2, 1.23f}, {1234.0f, -2, 1200.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(MathExtensions::RoundToDecimalPlaces(c.value, c.digits), c.expected) << c.value;
    }
    EXPECT_FLOAT_EQ(MathExtensions::Snap(2.5f, 1.0f, 0.0f), 2.0f);
    // The third argument shifts the grid: (7.4 - 1) / 2 = 3.2 rounds to 3, and 3 * 2 + 1 = 7.
    EXPECT_FLOAT_EQ(MathExtensions::Snap(7.4f, 2.0f, 1.0f), 7.0f);
    EXPECT_EQ(MathExtensions::RoundToOne(-0.1f), -1.0f);
    EXPECT_EQ(MathExtensions::RoundToOne(0.0f), 0.0f);
    EXPECT_EQ(MathExtensions::RoundToOne(3.0f), 1.0f);
}

TEST(MathExtensions, SummationWrapsAt32Bits) {
    EXPECT_EQ(MathExtensions::Summation(0), 0);
    EXPECT_EQ(MathExtensions::Summation(4), 10);
    EXPECT_EQ(MathExtensions::Summation(-3), 3);
    // 65536 x 65537 wraps to 65536 before it is halved.
    EXPECT_EQ(MathExtensions::Summation(65536), 32768);
}

TEST(MathExtensions, InverseWeightedAverages) {
    EXPECT_FLOAT_EQ(MathExtensions::InverseWeightedAverageNormalized({}), 0.0f);
    // The weights are 1 - x, here 0 and -1, which give no positive total to divide by; the answer
    // is then 0.
    EXPECT_FLOAT_EQ(MathExtensions::InverseWeightedAverageNormalized({1.0f, 2.0f}), 0.0f);
    // x = 0.5 and 0.25: (0.25 + 0.1875) / (0.5 + 0.75)
    EXPECT_FLOAT_EQ(MathExtensions::InverseWeightedAverageNormalized({0.5f, 0.25f}), 0.35f);
    EXPECT_FLOAT_EQ(MathExtensions::InverseWeightedAverage({}), 0.0f);
    // lo 0, hi 2: x = 0.5 and 0.25 again.
    EXPECT_FLOAT_EQ(MathExtensions::InverseWeightedAverage({1.0f, 0.5f, 2.0f}), 0.35f);
}

TEST(MathExtensions, SaturatingConversions) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(MathExtensions::ToUInt64Saturated(nan), 0u);
    EXPECT_EQ(MathExtensions::ToUInt64Saturated(-5.0), 0u);
    EXPECT_EQ(MathExtensions::ToUInt64Saturated(7.9), 7u);
    EXPECT_EQ(MathExtensions::ToUInt64Saturated(1e30), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(MathExtensions::ToUInt64Saturated(inf), std::numeric_limits<std::uint64_t>::max());
    // 4294967296 is one above the largest unsigned 32-bit value. A plain cast of an out-of-range
    // double is undefined in C++, so the limits and NaN need explicit handling.
    EXPECT_EQ(MathExtensions::ToUInt32Saturated(4294967296.0), std::numeric_limits<std::uint32_t>::max());
    EXPECT_EQ(MathExtensions::ToUInt32Saturated(-inf), 0u);
    EXPECT_EQ(MathExtensions::ToInt32Saturated(-1e20), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(MathExtensions::ToInt32Saturated(-7.9), -7);
    EXPECT_EQ(MathExtensions::ToInt32Saturated(nan), 0);
}

TEST(MathExtensions, AnglesInDegrees) {
    using engine::Vector3;
    EXPECT_FLOAT_EQ(MathExtensions::GetAngleCorrect(Vector3(1, 0, 0), 0.0f), 180.0f);
    EXPECT_FLOAT_EQ(MathExtensions::GetAngleCorrect(Vector3(-1, 0, 0), 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(MathExtensions::GetAngleCorrect(Vector3(0, 1, 0), 0.0f), 270.0f);
    // The direction gives -90, the half turn added by this variant makes 90, and -200 brings it to
    // -110, which wraps to 250.
    EXPECT_FLOAT_EQ(MathExtensions::GetAngleCorrect(Vector3(0, -1, 0), -200.0f), 250.0f);
    EXPECT_FLOAT_EQ(MathExtensions::GetAngle(Vector3(0, 1, 0), 10.0f), 100.0f);
    // The y part 5 plays no role: the angle is taken from x toward z. In the next call x is
    // ignored and the angle runs from z toward y.
    EXPECT_FLOAT_EQ(MathExtensions::GetAngleYPlane(Vector3(0, 5, 1), 0.0f), 90.0f);
    EXPECT_FLOAT_EQ(MathExtensions::GetAngleXPlane(Vector3(9, 1, 0), 0.0f), 90.0f);
}

TEST(MathExtensions, PlaneHelpers) {
    using engine::Vector2;
    // The pseudo-angle grows with the angle.
    float last = -2.0f;
    // The sweep starts just after straight down, where the value is lowest at -1, and stops before
    // a full turn, since the value must drop again there.
    for (float degrees = -89.0f; degrees < 270.0f; degrees += 7.0f) {
        float r = degrees * 3.14159265f / 180.0f;
        float q = MathExtensions::GetPseudoAngle(Vector2(std::cos(r), std::sin(r)));
        EXPECT_GT(q, last) << degrees;
        last = q;
    }
    EXPECT_FLOAT_EQ(MathExtensions::GetPseudoAngle(Vector2(0, -1)), -1.0f);
    EXPECT_EQ(MathExtensions::GetPerpendicular(Vector2(0, 0), Vector2(2, 0), 1.0f), Vector2(0, 2));
    Vector2 p0(0, 0), p1(0, 1), p2(1, 1), p3(1, 0);
    EXPECT_EQ(MathExtensions::GetBezierPoint(p0, p1, p2, p3, 0.0f), p0);
    EXPECT_EQ(MathExtensions::GetBezierPoint(p0, p1, p2, p3, 1.0f), p3);
    EXPECT_EQ(MathExtensions::GetBezierPoint(p0, p1, p2, p3, 0.5f), Vector2(0.5f, 0.75f));
    EXPECT_EQ(MathExtensions::Snap(engine::Vector3(2.5f, 3.4f, -0.6f), 1.0f, 0.0f), engine::Vector3(2, 3, -1));
}
