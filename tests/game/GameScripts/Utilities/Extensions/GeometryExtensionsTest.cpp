/*
 * Tests plane and space geometry: closest points, inside and outside checks, lines, centroids,
 * intersections, boxes and spheres. Many of the checks allow a small tolerance, so the cases sit
 * just within or clearly beyond it. Several functions return a flag or a count and write their
 * points to reference arguments, and the tests start those with odd values or reuse them between
 * calls to show what a miss leaves behind. Misses are reported differently: as zero, as NaN or as
 * an empty list.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/events/Log.h"
#include "game/GameScripts/Utilities/Extensions/GeometryExtensions.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// A NaN component fails a near comparison, so expected NaN results are checked with std::isnan
// instead.
void ExpectNear(Vector2 actual, Vector2 expected, float e = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, e);
    EXPECT_NEAR(actual.y, expected.y, e);
}

void ExpectNear(const Vector3& actual, const Vector3& expected, float e = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, e);
    EXPECT_NEAR(actual.y, expected.y, e);
    EXPECT_NEAR(actual.z, expected.z, e);
}

}  // namespace

TEST(GeometryExtensions, ClosestPointsStayOnOrInsideTheShape) {
    // From (1, 1) to (4, 5) is (3, 4) with length 5. Scaled to the radius 10 it is (6, 8), which
    // leads to (7, 9).
    ExpectNear(GeometryExtensions::ClosestPointOnCircle({1, 1}, {4, 5}, 10), {7, 9});
    // A point this close to the centre gives no usable direction, so the centre comes back instead
    // of a rim point.
    ExpectNear(GeometryExtensions::ClosestPointOnCircle({1, 1}, {1.000001f, 1}, 10), {1, 1});
    ExpectNear(GeometryExtensions::ClosestPointOnCircle({0, 0}, {0.5f, 0}, 2), {2, 0});  // pushed out to the rim

    // The sphere is treated as solid: a point inside stays where it is, and only points outside
    // are pulled to the surface.
    ExpectNear(GeometryExtensions::ClosestPointOnSphere({0, 0, 0}, {0.5f, 0.5f, 0}, 2), {0.5f, 0.5f, 0});
    ExpectNear(GeometryExtensions::ClosestPointOnSphere({0, 0, 0}, {0, 2, 0}, 2), {0, 2, 0});
    ExpectNear(GeometryExtensions::ClosestPointOnSphere({0, 0, 0}, {0, 0, 6}, 2), {0, 0, 2});
}

TEST(GeometryExtensions, CircleRimCountsAsInsideAndOutside) {
    struct Case {
        Vector2 point;
        bool inside, outside, between;
    };
    // Circle of radius 2 at the origin; the ring between radii 1 and 2.
    const std::vector<Case> cases = {
        {{0, 0}, true, false, false},
        {{1, 0}, true, false, true},
        {{1.5f, 0}, true, false, true},
        {{2, 0}, true, true, true},
        {{2.0002f, 0}, true, true, true},
        {{3, 0}, false, true, false},
    };
    // The point at 2.0002 is still taken as on the rim, so it counts as inside, outside and
    // between all at once. The ring takes its radii in either order and includes both of its rims.
    for (const Case& c : cases) {
        EXPECT_EQ(GeometryExtensions::IsPointInsideCircle({0, 0}, 2, c.point), c.inside) << c.point.x;
        EXPECT_EQ(GeometryExtensions::IsPointOutsideCircle({0, 0}, 2, c.point), c.outside) << c.point.x;
        EXPECT_EQ(GeometryExtensions::IsPointBetweenTwoCircles({0, 0}, 2, 1, c.point), c.between) << c.point.x;
        EXPECT_EQ(GeometryExtensions::IsPointBetweenTwoCircles({0, 0}, 1, 2, c.point), c.between) << "either order";
    }
}

TEST(GeometryExtensions, LinesAndSides) {
    // An offset of 0.005 passes and one of 0.1 does not. The two points define an endless line, so
    // points beyond them, such as y = 9 past the end at 5, also lie on it.
    EXPECT_TRUE(GeometryExtensions::IsPointOnLine({0, 0}, {2, 2}, {1, 1.005f}));
    EXPECT_FALSE(GeometryExtensions::IsPointOnLine({0, 0}, {2, 2}, {1, 1.1f}));
    EXPECT_TRUE(GeometryExtensions::IsPointOnLine({1, 0}, {1, 5}, {1.005f, 9})) << "a vertical line";
    EXPECT_TRUE(GeometryExtensions::IsPointOnLine({0, 3}, {5, 3}, {-4, 3})) << "a horizontal line";

    // From (0,0) to (2,0): (1,1) lies on the left.
    EXPECT_TRUE(GeometryExtensions::IsLeftPointToLine({0, 0}, {2, 0}, {1, 1}, true));
    EXPECT_FALSE(GeometryExtensions::IsLeftPointToLine({0, 0}, {2, 0}, {1, 1}, false));
    EXPECT_TRUE(GeometryExtensions::IsLeftPointToLine({0, 0}, {2, 0}, {1, -1}, false));
    EXPECT_TRUE(GeometryExtensions::IsLeftPointToLine({0, 0}, {2, 0}, {5, 0}, false)) << "on the line: either side";
    // The cheap variant has no allowance for points on the line and puts them on neither side for
    // this flag.
    EXPECT_FALSE(GeometryExtensions::IsLeftPointToLineCheap({0, 0}, {2, 0}, {5, 0}, false));

    EXPECT_TRUE(GeometryExtensions::IsPointBetweenTwoParallelLines({0, 0}, {4, 0}, {0, 2}, {4, 2}, {1, 1}));
    // The borders have a tolerance as well: 0.0005 beyond the upper line still counts as between.
    EXPECT_TRUE(GeometryExtensions::IsPointBetweenTwoParallelLines({0, 0}, {4, 0}, {0, 2}, {4, 2}, {1, 2.0005f}));
    EXPECT_FALSE(GeometryExtensions::IsPointBetweenTwoParallelLines({0, 0}, {4, 0}, {0, 2}, {4, 2}, {1, 3}));

    ExpectNear(GeometryExtensions::GetPerpendicular({0, 0}, {2, 0}, 1), {0, 2});
    // The base is 4 long, and the new point lies 3 from its first end and 5 from its second: a
    // right angle at (0, 0) leads to (0, 3).
    ExpectNear(GeometryExtensions::GetThirdTrianglePoint({0, 0}, {4, 0}, 3, 5), {0, 3});
}

TEST(GeometryExtensions, CentresAndCentroids) {
    ExpectNear(GeometryExtensions::GetCenterPoint(std::vector<Vector2>{}), {0, 0});
    ExpectNear(GeometryExtensions::GetCenterPoint(std::vector<Vector2>{{0, 0}, {2, 4}}), {1, 2});
    // The two overloads treat an empty list differently: the plane one gives zero, the space one
    // NaN.
    EXPECT_TRUE(std::isnan(GeometryExtensions::GetCenterPoint(std::vector<Vector3>{}).x));

    std::vector<Vector2> none;
    ExpectNear(GeometryExtensions::Centroid(none), {0, 0});
    std::vector<Vector2> two{{0, 0}, {4, 2}};
    // Two points enclose no area, so the result is their middle, and the list is not closed.
    ExpectNear(GeometryExtensions::Centroid(two), {2, 1});
    EXPECT_EQ(two.size(), 2u);

    // From three points on, the first point is appended to the caller's own list. Callers that go
    // on using the list must expect this extra entry.
    std::vector<Vector2> square{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    ExpectNear(GeometryExtensions::Centroid(square), {1, 1});
    ASSERT_EQ(square.size(), 5u) << "the polygon is closed in the caller's list";
    ExpectNear(square.back(), {0, 0});

    std::vector<Vector2> shuffled{{2, 2}, {0, 0}, {0, 2}, {2, 0}};
    GeometryExtensions::SortPolygonClockwise(shuffled);
    // The order is by rising angle around the middle (1, 1): -135, -45, 45 and 135 degrees, which
    // puts (0, 0) first.
    const std::vector<Vector2> byAngle{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    for (std::size_t i = 0; i < byAngle.size(); ++i) ExpectNear(shuffled[i], byAngle[i]);
}

TEST(GeometryExtensions, Intersections) {
    // The odd start value shows that a hit is written, and below that a miss resets it to zero.
    Vector2 hit{9, 9};
    EXPECT_TRUE(GeometryExtensions::FindSegmentSegmentIntersection({0, 0}, {2, 0}, {1, -1}, {1, 1}, hit));
    ExpectNear(hit, {1, 0});
    EXPECT_FALSE(GeometryExtensions::FindSegmentSegmentIntersection({0, 0}, {2, 0}, {0, 1}, {2, 1}, hit));
    ExpectNear(hit, {0, 0});
    EXPECT_FALSE(GeometryExtensions::FindSegmentSegmentIntersection({0, 0}, {2, 0}, {3, -1}, {3, 1}, hit))
        << "the lines cross beyond the first segment";
    ExpectNear(hit, {0, 0});

    Vector2 i1, i2;
    // The line y = 1 only touches the unit circle, so there is one point and the second becomes
    // NaN.
    EXPECT_EQ(GeometryExtensions::FindLineCircleIntersections({0, 0}, 1, {-2, 1}, {2, 1}, i1, i2), 1);
    ExpectNear(i1, {0, 1});
    EXPECT_TRUE(std::isnan(i2.x));
    EXPECT_EQ(GeometryExtensions::FindLineCircleIntersections({0, 0}, 1, {-2, 0}, {2, 0}, i1, i2), 2);
    // The point farther along the direction from the first to the second point comes first.
    ExpectNear(i1, {1, 0});
    ExpectNear(i2, {-1, 0});
    EXPECT_EQ(GeometryExtensions::FindLineCircleIntersections({0, 0}, 1, {-2, 3}, {2, 3}, i1, i2), 0);
    EXPECT_TRUE(std::isnan(i1.x) && std::isnan(i2.y));
    EXPECT_EQ(GeometryExtensions::FindLineCircleIntersections({0, 0}, 1, {1, 1}, {1, 1}, i1, i2), 0)
        << "two equal points make no line";

    // The leftover entry must vanish, since the call clears the list before it adds crossings.
    std::vector<Vector2> crossings{{7, 7}};
    const std::vector<Vector2> square{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    EXPECT_TRUE(GeometryExtensions::PolygonSegmentIntersections(square, {-1, 1}, {3, 1}, crossings));
    ASSERT_EQ(crossings.size(), 2u);
    // Crossings follow the order of the polygon's edges, not the way along the segment. The edge
    // at x = 2 is the second and the edge at x = 0 the last, which runs from the last point back
    // to the first.
    ExpectNear(crossings[0], {2, 1});
    ExpectNear(crossings[1], {0, 1});
    EXPECT_TRUE(GeometryExtensions::PolygonSegmentIntersections(square, {-1, -1}, {1, 1}, crossings));
    EXPECT_EQ(crossings.size(), 1u) << "the corner shared by two edges counts once";
    EXPECT_FALSE(GeometryExtensions::PolygonSegmentIntersections(square, {5, 5}, {6, 6}, crossings));

    for (const std::vector<Vector2>& tooFew : {std::vector<Vector2>{}, std::vector<Vector2>{{0, 0}, {1, 0}}}) {
        // A fresh capture for each pass keeps the count at exactly one entry.
        engine::LogCapture log;
        EXPECT_FALSE(GeometryExtensions::PolygonSegmentIntersections(tooFew, {0, 0}, {1, 1}, crossings));
        EXPECT_TRUE(crossings.empty());
        ASSERT_EQ(log.Entries().size(), 1u) << tooFew.size() << " points";
        EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Error);
        EXPECT_EQ(log.Entries()[0].message, "sortedPolygon is not a polygon") << "the error as it stands";
    }
}

TEST(GeometryExtensions, BoxSidesAndSphereHits) {
    engine::Bounds box({0, 0, 0}, {4, 2, 2});  // x in -2..2, z in -1..1
    // The side at x = 2 is 0.5 away and the one at z = 1 is 0.8 away, so x moves to 2. The height
    // is left alone, even though 3 lies above the box.
    ExpectNear(GeometryExtensions::ClosestPointOutsideBounds({1.5f, 3, 0.2f}, box), {2, 3, 0.2f});
    ExpectNear(GeometryExtensions::ClosestPointOutsideBounds({0.1f, 3, 0.8f}, box), {0.1f, 3, 1});
    // Outside on both axes, the point ends on the corner, with x and z both brought to the box.
    ExpectNear(GeometryExtensions::ClosestPointOutsideBounds({-5, 0, 9}, box), {-2, 0, 1});
    // The nearer z sides win; of the two, the earlier.
    ExpectNear(GeometryExtensions::ClosestPointOutsideBounds({0, 0, 0}, box), {0, 0, -1});
    // A box of negative size has the same sides; its first z side is the one at +1.
    engine::Bounds mirrored({0, 0, 0}, {-4, 2, -2});
    ExpectNear(GeometryExtensions::ClosestPointOutsideBounds({1.5f, 3, 0.2f}, mirrored), {2, 3, 0.2f});
    ExpectNear(GeometryExtensions::ClosestPointOutsideBounds({0.1f, 3, 0.8f}, mirrored), {0.1f, 3, 1});
    ExpectNear(GeometryExtensions::ClosestPointOutsideBounds({-5, 0, 9}, mirrored), {-2, 0, 1});
    ExpectNear(GeometryExtensions::ClosestPointOutsideBounds({0, 0, 0}, mirrored), {0, 0, 1});

    float t = -1;
    EXPECT_TRUE(GeometryExtensions::RaySphereIntersection({0, 0, -5}, {0, 0, 1}, {0, 0, 0}, 1, t));
    // The ray starts at z = -5 and enters the unit sphere at z = -1, so the distance is 4.
    EXPECT_FLOAT_EQ(t, 4);
    EXPECT_TRUE(GeometryExtensions::RaySphereIntersection({0, 0, 0}, {0, 0, 1}, {0, 0, 0}, 1, t));
    EXPECT_FLOAT_EQ(t, 1) << "from inside, the exit";
    // Here the sphere lies behind the start, and in the next line the ray passes 5 above the
    // centre. A miss sets t to 0.
    EXPECT_FALSE(GeometryExtensions::RaySphereIntersection({0, 0, 5}, {0, 0, 1}, {0, 0, 0}, 1, t));
    EXPECT_FALSE(GeometryExtensions::RaySphereIntersection({0, 5, -5}, {0, 0, 1}, {0, 0, 0}, 1, t));
    EXPECT_EQ(t, 0);
}
