/*
 * Checks the axis-aligned box: its size and corners, growth, overlap, nearest point and ray test.
 * A box is built from its centre and full size but stores half the size as extents, which most of
 * the expected numbers rest on. Faces belong to the box, so points, boxes and rays that just touch
 * it count as inside or hit.
 */
#include <gtest/gtest.h>

#include "MathAssertions.h"
#include "engine/math/Bounds.h"

using namespace engine;

TEST(Bounds, SizeMinMaxAndContainsIncludeTheFaces) {
    // Centre (1, 2, 3) and size (2, 4, 6) give extents (1, 2, 3), so the corners are centre -
    // extents = (0, 0, 0) and centre + extents = (2, 4, 6).
    Bounds box(Vector3(1, 2, 3), Vector3(2, 4, 6));
    EXPECT_EQ(box.extents, Vector3(1, 2, 3));
    EXPECT_EQ(box.Min(), Vector3(0, 0, 0));
    EXPECT_EQ(box.Max(), Vector3(2, 4, 6));
    EXPECT_TRUE(box.Contains(Vector3(0, 0, 0)));
    EXPECT_TRUE(box.Contains(Vector3(2, 4, 6)));
    EXPECT_TRUE(box.Contains(Vector3(1, 1, 1)));
    EXPECT_FALSE(box.Contains(Vector3(2.01f, 1, 1)));
    box.SetMinMax(Vector3(-1, -1, -1), Vector3(3, 1, 1));
    // On x the centre is (-1 + 3) / 2 = 1 and the size 3 - (-1) = 4.
    EXPECT_EQ(box.center, Vector3(1, 0, 0));
    EXPECT_EQ(box.Size(), Vector3(4, 2, 2));
    box.SetSize(Vector3::One);
    EXPECT_EQ(box.extents, Vector3::One * 0.5f);
}

TEST(Bounds, EncapsulateGrowsJustEnough) {
    // A box of zero size is still a point: the origin stays included, which is why the minimum z
    // below is 0.
    Bounds box(Vector3::Zero, Vector3::Zero);
    box.Encapsulate(Vector3(2, -1, 0));
    box.Encapsulate(Vector3(-1, 3, 1));
    EXPECT_EQ(box.Min(), Vector3(-1, -1, 0));
    EXPECT_EQ(box.Max(), Vector3(2, 3, 1));
    box.Encapsulate(Vector3(0, 0, 0.5f));
    EXPECT_EQ(box.Max(), Vector3(2, 3, 1)) << "a point inside changes nothing";
    // This box spans (9, -1, -1) to (11, 1, 1); only its x maximum and z minimum reach beyond the
    // current one.
    box.Encapsulate(Bounds(Vector3(10, 0, 0), Vector3(2, 2, 2)));
    EXPECT_EQ(box.Min(), Vector3(-1, -1, -1));
    EXPECT_EQ(box.Max(), Vector3(11, 3, 1));
    // The amount is added to the full size, half on each side, so the x maximum goes from 11 to
    // 12.
    box.Expand(2.0f);
    EXPECT_EQ(box.Max(), Vector3(12, 4, 2));
    box.Expand(Vector3(0, 0, 2));
    EXPECT_EQ(box.Min(), Vector3(-2, -2, -3));
}

TEST(Bounds, IntersectsIncludingTouchingFaces) {
    Bounds box(Vector3::Zero, Vector3(2, 2, 2));
    EXPECT_TRUE(box.Intersects(Bounds(Vector3(1.5f, 0, 0), Vector3::One)));
    // The faces meet at x = 1, where the first box ends and the second starts (2 - 1).
    EXPECT_TRUE(box.Intersects(Bounds(Vector3(2, 0, 0), Vector3(2, 2, 2))));
    EXPECT_TRUE(box.Intersects(Bounds(Vector3::Zero, Vector3(0.1f, 0.1f, 0.1f))));
    EXPECT_FALSE(box.Intersects(Bounds(Vector3(0, 3.1f, 0), Vector3(2, 2, 2))));
    EXPECT_FALSE(box.Intersects(Bounds(Vector3(0, 0, -5), Vector3::One)));
}

TEST(Bounds, ClosestPointAndDistance) {
    Bounds box(Vector3::Zero, Vector3(2, 2, 2));
    EXPECT_EQ(box.ClosestPoint(Vector3(0.5f, 0.5f, 0)), Vector3(0.5f, 0.5f, 0));
    // Each axis is clamped to the box separately: 5 becomes 1, 0.5 stays and -3 becomes -1.
    EXPECT_EQ(box.ClosestPoint(Vector3(5, 0.5f, -3)), Vector3(1, 0.5f, -1));
    // The nearest point is (1, 1, 0), leaving 3 and 4 on the two axes; the result stays squared.
    EXPECT_FLOAT_EQ(box.SqrDistance(Vector3(4, 5, 0)), 9.0f + 16.0f);
    EXPECT_FLOAT_EQ(box.SqrDistance(Vector3(0.2f, 0, 0)), 0.0f);
}

struct BoundsRayCase {
    const char* name;
    Ray ray;
    bool hit;
    float distance;
};

void PrintTo(const BoundsRayCase& c, std::ostream* os) { *os << c.name; }

class BoundsRay : public testing::TestWithParam<BoundsRayCase> {};

TEST_P(BoundsRay, MeetsTheBoxInFrontOfTheOrigin) {
    Bounds box(Vector3(0, 0, 5), Vector3(2, 2, 2));
    const BoundsRayCase& c = GetParam();
    // No hit in the table has a negative distance, so a hit that failed to write its result would
    // show.
    float distance = -1.0f;
    EXPECT_EQ(box.IntersectRay(c.ray, distance), c.hit);
    EXPECT_EQ(box.IntersectRay(c.ray), c.hit);
    if (c.hit) {
        EXPECT_NEAR(distance, c.distance, 1e-4f);
    }
}

// The box spans z from 4 to 6. Distances are lengths, not multiples of the direction: a direction
// of length 10 still gives 4. The diagonal ray meets the box after 2 units on x and on z, so
// sqrt(4 + 4) = sqrt(8). A start inside gives 0, and the distance of a miss is not compared.
INSTANTIATE_TEST_SUITE_P(
    Table, BoundsRay,
    testing::Values(BoundsRayCase{"straight on", Ray(Vector3::Zero, Vector3::Forward), true, 4.0f},
                    BoundsRayCase{"unnormalised direction", Ray(Vector3::Zero, Vector3(0, 0, 10)), true, 4.0f},
                    BoundsRayCase{"diagonal", Ray(Vector3(-3, 0, 2), Vector3(1, 0, 1)), true, Math::Sqrt(8.0f)},
                    BoundsRayCase{"away from it", Ray(Vector3::Zero, Vector3::Back), false, 0.0f},
                    BoundsRayCase{"passing beside", Ray(Vector3(2, 0, 0), Vector3::Forward), false, 0.0f},
                    BoundsRayCase{"along a face", Ray(Vector3(1, 0, 0), Vector3::Forward), true, 4.0f},
                    BoundsRayCase{"from inside", Ray(Vector3(0, 0, 5), Vector3::Up), true, 0.0f},
                    BoundsRayCase{"past it", Ray(Vector3(0, 0, 7), Vector3::Forward), false, 0.0f}));
