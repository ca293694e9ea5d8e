#pragma once
// Plane geometry for the joystick, areas and polygons, in single precision unless a function says otherwise.
// Tests against a circle's rim accept points within 0.001 of it on both sides, so a point on the rim is both
// inside and outside.
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

class GeometryExtensions {
public:
    // Always on the circle; the centre itself for a point within 0.00001 of it.
    static engine::Vector2 ClosestPointOnCircle(engine::Vector2 center, engine::Vector2 point, float radius);
    // The point itself when it is inside the sphere or on it.
    static engine::Vector3 ClosestPointOnSphere(const engine::Vector3& center, const engine::Vector3& point,
                                                float radius);
    static bool IsPointInsideCircle(engine::Vector2 center, float radius, engine::Vector2 point);
    static bool IsPointOutsideCircle(engine::Vector2 center, float radius, engine::Vector2 point);
    // The radii may come in either order.
    static bool IsPointBetweenTwoCircles(engine::Vector2 center, float radiusA, float radiusB, engine::Vector2 point);
    // Within 0.01 of the line through a and b (or of its vertical or horizontal form).
    static bool IsPointOnLine(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c);
    // A point on the line counts as on either side.
    static bool IsLeftPointToLine(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c, bool isLeft);
    static bool IsLeftPointToLineCheap(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c, bool isLeft);
    // Between the lines a1-a2 and b1-b2 where they cross the vertical through m, ends included.
    static bool IsPointBetweenTwoParallelLines(engine::Vector2 a1, engine::Vector2 a2, engine::Vector2 b1,
                                               engine::Vector2 b2, engine::Vector2 m);
    static engine::Vector2 GetPerpendicular(engine::Vector2 from, engine::Vector2 to, float side);
    // The point C on the left of A to B whose distances to A and B are ac and bc.
    static engine::Vector2 GetThirdTrianglePoint(engine::Vector2 a, engine::Vector2 b, float ac, float bc);
    // (0, 0) for no points.
    static engine::Vector2 GetCenterPoint(const std::vector<engine::Vector2>& points);
    // Not a number for no points.
    static engine::Vector3 GetCenterPoint(const std::vector<engine::Vector3>& points);
    // The area centroid from three points on; closing the polygon appends its first point to the list.
    static engine::Vector2 Centroid(std::vector<engine::Vector2>& points);
    // Ascending angle around the points' average.
    static void SortPolygonClockwise(std::vector<engine::Vector2>& points);
    // False and the zero vector for parallel segments or segments that do not meet.
    static bool FindSegmentSegmentIntersection(engine::Vector2 start1, engine::Vector2 end1, engine::Vector2 start2,
                                               engine::Vector2 end2, engine::Vector2& intersection);
    // Crossings of the infinite line through p1 and p2 with the circle: 0, 1 or 2; missing points are NaN.
    static int FindLineCircleIntersections(engine::Vector2 center, float radius, engine::Vector2 p1,
                                           engine::Vector2 p2, engine::Vector2& intersection1,
                                           engine::Vector2& intersection2);
    // The crossings of the segment with the polygon's edges, each once (within 0.001); a polygon of fewer than
    // three points is logged as an error and gives false with an empty list.
    static bool PolygonSegmentIntersections(const std::vector<engine::Vector2>& polygon, engine::Vector2 segmentA,
                                            engine::Vector2 segmentB, std::vector<engine::Vector2>& intersections);
    // The nearest point on the box's vertical sides at the point's own height; negative extents give the same
    // sides.
    static engine::Vector3 ClosestPointOutsideBounds(const engine::Vector3& point, const engine::Bounds& bounds);
    // The nearest hit in front of the origin; false with t = 0 when the ray misses. direction is a unit vector.
    static bool RaySphereIntersection(const engine::Vector3& rayOrigin, const engine::Vector3& rayDirection,
                                      const engine::Vector3& sphereCenter, float radius, float& t);
};
