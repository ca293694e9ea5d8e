/*
 * Samples gradients whose colour keys and alpha keys are separate lists, so a result combines a
 * colour from one with an alpha from the other. Two helpers build the gradients that the table
 * cases evaluate at a given t, and plain tests cover how keys are stored and when two gradients
 * are equal.
 */
#include <gtest/gtest.h>

#include "engine/render/Gradient.h"

using namespace engine;

namespace {

// The keys are passed out of time order on purpose, so the cases built on them also rely on
// sorting. Alpha falls from 1 at time 0 through 0.5 to 0 at time 1.
Gradient RedToBlueFading(Gradient::Mode mode) {
    Gradient g;
    g.SetKeys({{Color::Blue, 1}, {Color::Red, 0}}, {{1, 0}, {0.5f, 0.5f}, {0, 1}});
    g.SetMode(mode);
    return g;
}

// No colour key sits at 0 or 1, which leaves room to sample outside them. The single alpha key
// gives 0.2 everywhere.
Gradient InnerKeys() {
    Gradient g;
    g.SetKeys({{Color::Red, 0.25f}, {Color::Green, 0.75f}}, {{0.2f, 0.4f}});
    return g;
}

struct GradientCase {
    const char* name;
    Gradient gradient;
    float t;
    Color expected;
};

}  // namespace

class GradientEvaluate : public testing::TestWithParam<GradientCase> {};

TEST_P(GradientEvaluate, GivesTheColourAtT) {
    const GradientCase& c = GetParam();
    Color actual = c.gradient.Evaluate(c.t);
    EXPECT_EQ(actual, c.expected) << c.name << ": " << actual.ToString();
}

// In Blend at 0.25 the colour is a quarter of the way from red to blue, and alpha is halfway
// between 1 and 0.5, so 0.75. In Fixed at 0.25 the next colour key is blue at 1 and the next alpha
// key is 0.5 at 0.5.
INSTANTIATE_TEST_SUITE_P(
    Table, GradientEvaluate,
    testing::Values(GradientCase{"default is opaque white", Gradient(), 0.3f, Color::White},
                    GradientCase{"blend, middle", RedToBlueFading(Gradient::Mode::Blend), 0.5f, {0.5f, 0, 0.5f, 0.5f}},
                    GradientCase{"blend, quarter", RedToBlueFading(Gradient::Mode::Blend), 0.25f,
                                 {0.75f, 0, 0.25f, 0.75f}},
                    GradientCase{"blend, t below 0 clamps", RedToBlueFading(Gradient::Mode::Blend), -1, Color::Red},
                    GradientCase{"blend, t above 1 clamps", RedToBlueFading(Gradient::Mode::Blend), 2,
                                 {0, 0, 1, 0}},
                    GradientCase{"fixed takes the next key", RedToBlueFading(Gradient::Mode::Fixed), 0.25f,
                                 {0, 0, 1, 0.5f}},
                    GradientCase{"fixed on a key takes that key", RedToBlueFading(Gradient::Mode::Fixed), 0.5f,
                                 {0, 0, 1, 0.5f}},
                    GradientCase{"fixed at 0 takes the first key", RedToBlueFading(Gradient::Mode::Fixed), 0,
                                 Color::Red},
                    GradientCase{"before the first key it holds", InnerKeys(), 0.1f, {1, 0, 0, 0.2f}},
                    GradientCase{"after the last key it holds", InnerKeys(), 0.9f, {0, 1, 0, 0.2f}}));

// Times 1.5 and -0.5 are pulled to 1 and 0, and red comes first although it was given second.
TEST(Gradient, KeysAreSortedAndClampedIntoTheUnitRange) {
    Gradient g;
    g.SetColorKeys({{Color::Green, 1.5f}, {Color::Red, -0.5f}});
    ASSERT_EQ(g.ColorKeys().size(), 2u);
    EXPECT_EQ(g.ColorKeys()[0].time, 0);
    EXPECT_EQ(g.ColorKeys()[0].color, Color::Red);
    EXPECT_EQ(g.ColorKeys()[1].time, 1);
}

TEST(Gradient, EqualityComparesModeAndKeys) {
    EXPECT_EQ(RedToBlueFading(Gradient::Mode::Blend), RedToBlueFading(Gradient::Mode::Blend));
    EXPECT_FALSE(RedToBlueFading(Gradient::Mode::Blend) == RedToBlueFading(Gradient::Mode::Fixed));
    EXPECT_FALSE(RedToBlueFading(Gradient::Mode::Blend) == Gradient());
}
