/*
 * Checks Rect, which stores a corner with a width and height and derives its other edges from
 * them. A table covers which edges belong to the rectangle; the other tests cover the edge
 * setters, the derived points and overlap.
 */
#include <gtest/gtest.h>

#include "engine/math/Rect.h"

using namespace engine;

struct ContainsCase {
    Vector2 point;
    bool inside;
};

class RectContains : public testing::TestWithParam<ContainsCase> {};

TEST_P(RectContains, IncludesTheMinimumEdgesAndExcludesTheMaximumEdges) {
    Rect rect(1, 2, 3, 4);  // x 1..4, y 2..6
    const ContainsCase& c = GetParam();
    EXPECT_EQ(rect.Contains(c.point), c.inside) << c.point.ToString();
    // The overload for Vector3 ignores z.
    EXPECT_EQ(rect.Contains(Vector3(c.point.x, c.point.y, 100)), c.inside) << c.point.ToString();
}

// Leaving out the maximum edges means that rectangles placed side by side never both contain a
// point on their shared edge.
INSTANTIATE_TEST_SUITE_P(Table, RectContains,
                         testing::Values(ContainsCase{{1, 2}, true}, ContainsCase{{2, 3}, true},
                                         ContainsCase{{3.999f, 5.999f}, true}, ContainsCase{{4, 3}, false},
                                         ContainsCase{{2, 6}, false}, ContainsCase{{0.999f, 3}, false},
                                         ContainsCase{{2, 1.999f}, false}, ContainsCase{{4, 6}, false}));

TEST(Rect, EdgeSettersKeepTheOppositeEdge) {
    Rect rect = Rect::MinMaxRect(1, 2, 5, 8);
    EXPECT_EQ(rect, Rect(1, 2, 4, 6));
    // The left edge moves from 1 to 0 and the width grows from 4 to 5, so the right edge stays at
    // 5. Later steps build on this state.
    rect.SetXMin(0);
    EXPECT_FLOAT_EQ(rect.XMax(), 5.0f);
    EXPECT_FLOAT_EQ(rect.width, 5.0f);
    rect.SetYMin(4);
    EXPECT_FLOAT_EQ(rect.YMax(), 8.0f);
    EXPECT_FLOAT_EQ(rect.height, 4.0f);
    rect.SetXMax(10);
    EXPECT_FLOAT_EQ(rect.XMin(), 0.0f);
    rect.SetYMax(5);
    EXPECT_FLOAT_EQ(rect.YMin(), 4.0f);
    EXPECT_EQ(rect, Rect(0, 4, 10, 1));
}

TEST(Rect, DerivedPoints) {
    Rect rect(1, 2, 4, 6);
    EXPECT_EQ(rect.Position(), Vector2(1, 2));
    EXPECT_EQ(rect.Size(), Vector2(4, 6));
    EXPECT_EQ(rect.Center(), Vector2(3, 5));
    EXPECT_EQ(rect.Min(), Vector2(1, 2));
    EXPECT_EQ(rect.Max(), Vector2(5, 8));
    // The size stays the same, so the corner moves to 0 - 4 / 2 = -2 and 0 - 6 / 2 = -3.
    rect.SetCenter(Vector2::Zero);
    EXPECT_EQ(rect, Rect(-2, -3, 4, 6));
}

TEST(Rect, OverlapNeedsSharedArea) {
    Rect rect(0, 0, 2, 2);
    EXPECT_TRUE(rect.Overlaps(Rect(1, 1, 2, 2)));
    EXPECT_TRUE(rect.Overlaps(Rect(0.5f, 0.5f, 0.5f, 0.5f)));
    EXPECT_FALSE(rect.Overlaps(Rect(2, 0, 1, 1))) << "touching edges";
    EXPECT_FALSE(rect.Overlaps(Rect(0, 3, 2, 2)));
    // No x is both at least 0 and below -2, so a negative width contains nothing.
    EXPECT_FALSE(Rect(0, 0, -2, 2).Contains(Vector2(-1, 1)));
}
