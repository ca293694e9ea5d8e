#include <gtest/gtest.h>

#include <cmath>

#include "game/GameScripts/Utilities/MathParabola.h"

using engine::Vector2;
using engine::Vector3;

TEST(MathParabola, ArcOverTheStraightWay) {
    Vector3 start(0, 0, 0), end(4, 0, 0);
    EXPECT_EQ(MathParabola::Parabola(start, end, 2.0f, 0.5f), Vector3(2, 2, 0));
    // Past the end the straight part stays at the end and the arc goes below.
    EXPECT_EQ(MathParabola::Parabola(start, end, 2.0f, 1.5f), Vector3(4, -6, 0));
    EXPECT_EQ(MathParabola::Parabola(start, end, Vector3(0, 0, 2), 0.5f), Vector3(2, 0, 2));
    EXPECT_EQ(MathParabola::Parabola(start, end, Vector3(0, 0, 0.000001f), 0.5f), Vector3(2, 0, 0));
    EXPECT_EQ(MathParabola::Parabola(Vector2(0, 1), Vector2(2, 1), 1.0f, 0.25f), Vector2(0.5f, 1.75f));
}

TEST(MathParabola, LengthOfTheArc) {
    // Base 4, height 1: r = sqrt(32), length = r / 2 + 16 / 8 x ln((4 + r) / 4).
    float r = std::sqrt(32.0f);
    float expected = r / 2.0f + 2.0f * std::log((4.0f + r) / 4.0f);
    EXPECT_FLOAT_EQ(MathParabola::ParabolaLength(4.0f, 1.0f, 1.0f), expected);
    EXPECT_FLOAT_EQ(MathParabola::ParabolaLength(4.0f, 1.0f, 0.5f), expected * 0.5f);
    // Backwards along x the base is negative; the logarithm takes its size.
    EXPECT_FLOAT_EQ(MathParabola::ParabolaLength(Vector2(4, 0), Vector2(0, 0), 1.0f, 1.0f), expected);
}
