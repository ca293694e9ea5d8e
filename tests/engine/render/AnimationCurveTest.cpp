/*
 * Checks the value a keyed curve gives at a time and how its keys are added and removed.
 * Evaluation runs from a table, one test per row, covering times before, between, on and after the
 * keys; adding and removing keys have tests of their own. Each key is written as time, value,
 * incoming tangent and outgoing tangent.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/events/Exceptions.h"
#include "engine/render/AnimationCurve.h"

using namespace engine;

namespace {

struct CurveCase {
    const char* name;
    AnimationCurve curve;
    float time;
    float expected;
};

const float Inf = std::numeric_limits<float>::infinity();

AnimationCurve Stepped() {
    // The infinite tangents face each other across the span, which makes it a step: the value
    // stays 1 until time 1 and is 5 from there on.
    return AnimationCurve({{0, 1, 0, Inf}, {1, 5, Inf, 0}});
}

}  // namespace

class AnimationCurveEvaluate : public testing::TestWithParam<CurveCase> {};

TEST_P(AnimationCurveEvaluate, GivesTheCurveValue) {
    const CurveCase& c = GetParam();
    // The row's name goes into the message because the generated tests are told apart only by
    // their index.
    EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.name;
}

// Times outside the keys give the value of the nearest key, and a curve without keys gives 0. In
// the last row both neighbours of 1.5 have the value 10, so only the incoming tangent of 10 bends
// the curve: its Hermite weight at the middle is 0.125 - 0.25 = -0.125, which takes off 1.25.
INSTANTIATE_TEST_SUITE_P(
    Table, AnimationCurveEvaluate,
    testing::Values(CurveCase{"empty curve", AnimationCurve(), 3, 0},
                    CurveCase{"one key, before", AnimationCurve({{2, 7, 0, 0}}), -10, 7},
                    CurveCase{"one key, after", AnimationCurve({{2, 7, 0, 0}}), 10, 7},
                    CurveCase{"linear, middle", AnimationCurve::Linear(0, 0, 2, 10), 0.5f, 2.5f},
                    CurveCase{"linear, before the first key", AnimationCurve::Linear(1, 3, 2, 10), 0, 3},
                    CurveCase{"linear, after the last key", AnimationCurve::Linear(1, 3, 2, 10), 5, 10},
                    CurveCase{"linear, on a key", AnimationCurve::Linear(1, 3, 2, 10), 2, 10},
                    CurveCase{"ease in-out, middle", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
                    // Hermite with flat tangents is smoothstep: 3s^2 - 2s^3.
                    CurveCase{"ease in-out, quarter", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
                    CurveCase{"constant", AnimationCurve::Constant(0, 1, 4), 0.3f, 4},
                    CurveCase{"stepped holds the start value", Stepped(), 0.99f, 1},
                    CurveCase{"stepped reaches the next key on it", Stepped(), 1, 5},
                    CurveCase{"keys given out of order are sorted",
                              AnimationCurve({{2, 10, 10, 10}, {0, 0, 0, 0}, {1, 10, 0, 0}}), 1.5f, 10.0f - 1.25f}));

TEST(AnimationCurve, AddKeyKeepsTimeOrderAndRefusesADuplicateTime) {
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey(1, 10), 0);
    // The result is the place the key took in time order, so time 0 goes in ahead of time 1 and
    // gets 0 again.
    EXPECT_EQ(curve.AddKey(0, 0), 0);
    EXPECT_EQ(curve.AddKey(2, 20), 2);
    // A time already taken gives -1 and changes nothing: the key at time 1 keeps its value of 10.
    EXPECT_EQ(curve.AddKey(1, 99), -1);
    ASSERT_EQ(curve.Length(), 3);
    EXPECT_EQ(curve.Keys()[1].value, 10);
}

TEST(AnimationCurve, RemoveKeyOutsideTheKeysThrows) {
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
    // Two keys have the indices 0 and 1, so 2 is the first one outside.
    EXPECT_THROW(curve.RemoveKey(2), ArgumentOutOfRangeException);
    curve.RemoveKey(0);
    // The key left over is at time 1 with the value 1, and a single key gives its value at all
    // times.
    EXPECT_EQ(curve.Evaluate(0), 1);
}
