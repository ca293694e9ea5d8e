/*
 * Checks the flat outlines that colliders cast on the ground: whether two overlap, how far a
 * circle must be pushed to leave one, and which corners they give. Outlines use Vector2, whose y
 * is the world's z, while bottom and top hold the height apart. Two helpers build turned
 * rectangles and discs, so that the tables can state each case as plain numbers.
 */
#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "engine/physics/Footprint.h"

using namespace engine;

namespace {

Footprint Rect(Vector2 center, Vector2 size, float yawDegrees) {
    // The centre's second coordinate goes into the world's z, and the yaw turns the rectangle
    // about the up axis.
    Matrix4x4 m = Matrix4x4::TRS({center.x, 0, center.y}, Quaternion::Euler(0, yawDegrees, 0), Vector3::One);
    return Footprint::Box(m, Vector3::Zero, {size.x, 1, size.y});
}

Footprint Disc(Vector2 center, float radius) { return Footprint::Circle(center, radius, 0, 1); }

struct OverlapCase {
    const char* name;
    Footprint a;
    Footprint b;
    bool overlap;
};

}  // namespace

TEST(Footprint, OverlapOnTheGround) {
    // Outlines that merely touch do not overlap: two discs of radius 1 stand exactly 2 apart. A
    // disc at (1.4, 1.4) is 0.57 from the square's corner at (1, 1), more than its radius of 0.5,
    // although their bounding squares overlap. A square turned by 45 degrees reaches 1.41 from its
    // centre instead of 1.
    const OverlapCase cases[] = {
        {"discs apart", Disc({0, 0}, 1), Disc({2.5f, 0}, 1), false},
        {"discs overlapping", Disc({0, 0}, 1), Disc({1.5f, 0}, 1), true},
        {"discs touching", Disc({0, 0}, 1), Disc({2, 0}, 1), false},
        {"disc beside a square", Disc({1.4f, 0}, 0.5f), Rect({0, 0}, {2, 2}, 0), true},
        {"disc off a square's corner", Disc({1.4f, 1.4f}, 0.5f), Rect({0, 0}, {2, 2}, 0), false},
        {"disc at a turned square's corner", Disc({1.5f, 0}, 0.2f), Rect({0, 0}, {2, 2}, 45), true},
        {"disc inside a square", Disc({0.2f, 0}, 0.1f), Rect({0, 0}, {2, 2}, 0), true},
        {"squares side by side", Rect({0, 0}, {2, 2}, 0), Rect({2.1f, 0}, {2, 2}, 0), false},
        {"squares overlapping", Rect({0, 0}, {2, 2}, 0), Rect({1.9f, 0}, {2, 2}, 0), true},
        {"turned square reaching over", Rect({0, 0}, {2, 2}, 0), Rect({2.3f, 0}, {2, 2}, 45), true},
        {"long thin bars crossing", Rect({0, 0}, {10, 0.1f}, 0), Rect({0, 0}, {10, 0.1f}, 90), true},
        {"bar missing a square diagonally", Rect({0, 0}, {1, 1}, 0), Rect({2, 2}, {4, 0.2f}, -45), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Footprint::Overlap(c.a, c.b), c.overlap) << c.name;
        // The answer must not depend on which shape comes first, which matters most for a disc
        // against a box.
        EXPECT_EQ(Footprint::Overlap(c.b, c.a), c.overlap) << c.name << " (swapped)";
    }
}

TEST(Footprint, BoxOutlineFollowsTurnScaleAndHeight) {
    Matrix4x4 m = Matrix4x4::TRS({10, 2, 5}, Quaternion::Euler(0, 90, 0), {2, 3, 1});
    Footprint f = Footprint::Box(m, {0, 0.5f, 0}, {4, 2, 1});
    // Turned a quarter about up, the box's 8-unit x side lies along the world's z.
    EXPECT_NEAR(f.Max().x - f.Min().x, 1.0f, 1e-4f);
    // The size is scaled before it is turned: 4 times 2 gives the 8 units, now along z, and 1
    // times 1 the width in x.
    EXPECT_NEAR(f.Max().y - f.Min().y, 8.0f, 1e-4f);
    EXPECT_NEAR(f.center.x, 10.0f, 1e-4f);
    // The centre's height is 2 + 0.5 * 3 = 3.5 and the half height 2 * 3 / 2 = 3, so the box spans
    // 0.5 to 6.5.
    EXPECT_NEAR(f.bottom, 0.5f, 1e-4f);
    EXPECT_NEAR(f.top, 6.5f, 1e-4f);
    // The outline covers 9.5 to 10.5 in x and 1 to 9 in z, so this point lies just inside a
    // corner.
    EXPECT_TRUE(f.Contains({10.4f, 8.9f}));
    EXPECT_FALSE(f.Contains({10.6f, 5}));
}

TEST(Footprint, PushOutTakesTheShortestWay) {
    struct Case {
        const char* name;
        Footprint shape;
        Vector2 circle;
        float radius;
        bool overlaps;
        Vector2 push;
    };
    // The push is what must be added to the circle's centre. From (0.1, 0.8) the way out over the
    // top is 0.2 plus the radius, 0.7, against 1.4 to the right. Against the disc, radii of 1.5 in
    // sum and a distance of 1.2 leave 0.3.
    const Case cases[] = {
        {"grazing a square's side", Rect({0, 0}, {2, 2}, 0), {1.3f, 0}, 0.5f, true, {0.2f, 0}},
        {"centre inside, nearer the top", Rect({0, 0}, {2, 2}, 0), {0.1f, 0.8f}, 0.5f, true, {0, 0.7f}},
        {"clear of the square", Rect({0, 0}, {2, 2}, 0), {1.6f, 0}, 0.5f, false, {0, 0}},
        {"into a disc", Disc({0, 0}, 1), {0, -1.2f}, 0.5f, true, {0, -0.3f}},
    };
    for (const auto& c : cases) {
        Vector2 push;
        ASSERT_EQ(c.shape.PushOut(c.circle, c.radius, push), c.overlaps) << c.name;
        // Without an overlap the value left in push is not checked.
        if (!c.overlaps) continue;
        EXPECT_NEAR(push.x, c.push.x, 1e-4f) << c.name;
        EXPECT_NEAR(push.y, c.push.y, 1e-4f) << c.name;
    }
}

TEST(Footprint, CircleOutlineEnclosesTheCircle) {
    Footprint disc = Disc({3, 4}, 2);
    auto outline = disc.Outline(8);
    ASSERT_EQ(outline.size(), 8u);
    // To enclose the circle, the corners must lie beyond it: eight sides touching a radius of 2
    // meet at about 2.16, while corners on the circle would let the sides cut into it.
    for (auto p : outline) EXPECT_GE((p - disc.center).Magnitude(), 2.0f);
    auto square = Rect({0, 0}, {2, 4}, 30).Outline();
    ASSERT_EQ(square.size(), 4u);
    float area = 0;
    for (std::size_t i = 0; i < square.size(); ++i) {
        Vector2 a = square[i], b = square[(i + 1) % square.size()];
        // Sums the cross products of neighbouring corners, with the modulo joining the last to the
        // first. The sum is twice the area and positive only for a counter-clockwise turn, so one
        // check covers the size, 2 * 4 = 8, and the order.
        area += a.x * b.y - b.x * a.y;
    }
    EXPECT_NEAR(area / 2, 8.0f, 1e-3f) << "corners in counter-clockwise turn";
}
