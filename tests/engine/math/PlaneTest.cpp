/*
 * Checks Plane and Ray. A plane holds a unit normal and a distance for which dot(normal, point) +
 * distance is zero on the plane, so an upward plane at y = 3 has distance -3. The ray table casts
 * against the ground plane and checks the reported distance for misses as well as hits.
 */
#include <gtest/gtest.h>

#include "MathAssertions.h"
#include "engine/math/Plane.h"

using namespace engine;

TEST(Plane, ConstructorsAgree) {
    // The normal is given with length 2. It must be normalised before the distance is worked out,
    // or the distance would be -6.
    Plane fromPoint(Vector3::Up * 2.0f, Vector3(5, 3, -1));
    EXPECT_EQ(fromPoint.normal, Vector3::Up);
    EXPECT_FLOAT_EQ(fromPoint.distance, -3.0f);
    Plane fromDistance(Vector3(0, 4, 0), -3.0f);
    EXPECT_EQ(fromDistance.normal, Vector3::Up);
    EXPECT_FLOAT_EQ(fromDistance.distance, -3.0f);
    // Clockwise seen from above: the normal points up.
    Plane fromPoints(Vector3(0, 3, 0), Vector3(0, 3, 1), Vector3(1, 3, 0));
    EXPECT_EQ(fromPoints.normal, Vector3::Up);
    EXPECT_FLOAT_EQ(fromPoints.distance, -3.0f);
    // Swapping the last two points reverses the winding and so the normal.
    Plane reversed(Vector3(0, 3, 0), Vector3(1, 3, 0), Vector3(0, 3, 1));
    EXPECT_EQ(reversed.normal, Vector3::Down);
}

TEST(Plane, SignedDistanceSidesAndClosestPoint) {
    Plane plane(Vector3::Up, Vector3(0, 1, 0));
    EXPECT_FLOAT_EQ(plane.GetDistanceToPoint(Vector3(3, 4, 5)), 3.0f);
    EXPECT_FLOAT_EQ(plane.GetDistanceToPoint(Vector3(3, -1, 5)), -2.0f);
    EXPECT_TRUE(plane.GetSide(Vector3(0, 2, 0)));
    EXPECT_FALSE(plane.GetSide(Vector3(0, 0, 0)));
    EXPECT_TRUE(plane.SameSide(Vector3(0, 2, 0), Vector3(9, 9, 9)));
    EXPECT_FALSE(plane.SameSide(Vector3(0, 2, 0), Vector3(0, -2, 0)));
    EXPECT_EQ(plane.ClosestPointOnPlane(Vector3(3, 7, -2)), Vector3(3, 1, -2));
    Plane flipped = plane.Flipped();
    EXPECT_EQ(flipped.normal, Vector3::Down);
    EXPECT_FLOAT_EQ(flipped.GetDistanceToPoint(Vector3(3, 4, 5)), -3.0f);
}

// For a miss, enter holds the negative distance to a plane behind the origin, or 0 for a parallel
// ray.
struct PlaneRayCase {
    const char* name;
    Ray ray;
    bool hit;
    float enter;
};

void PrintTo(const PlaneRayCase& c, std::ostream* os) { *os << c.name; }

class PlaneRaycast : public testing::TestWithParam<PlaneRayCase> {};

TEST_P(PlaneRaycast, ReportsHitsInFrontAndDistancesBehind) {
    Plane ground(Vector3::Up, Vector3::Zero);
    const PlaneRayCase& c = GetParam();
    // No row expects 123, so a Raycast that left enter unwritten on a miss would fail.
    float enter = 123.0f;
    EXPECT_EQ(ground.Raycast(c.ray, enter), c.hit);
    EXPECT_NEAR(enter, c.enter, 1e-4f);
    if (c.hit) {
        Vector3 point = c.ray.GetPoint(enter);
        EXPECT_TRUE(ApproxEqual(point, ground.ClosestPointOnPlane(point)));
    }
}

// The slanted direction has length 5 and drops 0.6 per unit once normalised, so a height of 3
// takes 5 units. A ray lying in the plane counts as a miss.
INSTANTIATE_TEST_SUITE_P(
    Table, PlaneRaycast,
    testing::Values(PlaneRayCase{"straight down", Ray(Vector3(0, 5, 0), Vector3::Down), true, 5.0f},
                    PlaneRayCase{"slanted", Ray(Vector3(0, 3, 0), Vector3(0, -3, 4)), true, 5.0f},
                    PlaneRayCase{"from below", Ray(Vector3(0, -2, 0), Vector3::Up), true, 2.0f},
                    PlaneRayCase{"pointing away", Ray(Vector3(0, 5, 0), Vector3::Up), false, -5.0f},
                    PlaneRayCase{"parallel", Ray(Vector3(0, 5, 0), Vector3::Forward), false, 0.0f},
                    PlaneRayCase{"parallel in the plane", Ray(Vector3::Zero, Vector3::Right), false, 0.0f}));

TEST(Ray, NormalisesItsDirection) {
    Ray ray(Vector3(1, 0, 0), Vector3(0, 0, 5));
    EXPECT_EQ(ray.direction, Vector3::Forward);
    EXPECT_EQ(ray.GetPoint(2.5f), Vector3(1, 0, 2.5f));
    // A zero direction stays zero instead of turning into NaN.
    EXPECT_EQ(Ray(Vector3::Zero, Vector3::Zero).direction, Vector3::Zero);
}
