/*
 * Answers geometric questions about points, lines, circles, polygons, boxes and spheres, keeping
 * no state between calls. Circle tests compare squared distances, which avoids a square root, and
 * line tests use either the line's height at an x or the sign of a cross product. The polygon
 * crossing test runs the segment test on each edge and drops near-duplicates through
 * ListExtensions. Centroid and SortPolygonClockwise modify the caller's list; the other functions
 * leave their input points alone.
 */
#include "game/GameScripts/Utilities/Extensions/GeometryExtensions.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/events/Log.h"
#include "game/GameScripts/Utilities/Extensions/ListExtensions.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// The circle tests apply this to squared distances, so the accepted band narrows as the radius
// grows: at radius 10 it is about 0.00005 on each side.
constexpr float RimTolerance = 0.001f;
constexpr float LineTolerance = 0.01f;

// False when either value is NaN.
bool Near(float a, float b, float tolerance) { return std::fabs(a - b) <= tolerance; }

// The y of the line through a and b at x.
float LineYAt(Vector2 a, Vector2 b, float x) { return (a.x * b.y + a.y * x - b.y * x - a.y * b.x) / (a.x - b.x); }

float SqrDistance(Vector2 a, Vector2 b) { return (a - b).SqrMagnitude(); }

// NaN is unequal even to itself, so tell missing points by the returned count or isnan, not by
// comparing with this.
const Vector2 NoPoint{std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::quiet_NaN()};

}  // namespace

Vector2 GeometryExtensions::ClosestPointOnCircle(Vector2 center, Vector2 point, float radius) {
    Vector2 offset = point - center;
    float length = offset.Magnitude();
    // Guards the division: a point at the centre has no direction to follow.
    if (length <= 0.00001f) return center;
    // With centre (0, 0), point (3, 4) and radius 10 the length is 5 and the result (6, 8).
    return center + offset / length * radius;
}

Vector3 GeometryExtensions::ClosestPointOnSphere(const Vector3& center, const Vector3& point, float radius) {
    Vector3 offset = point - center;
    // Also catches a point at the centre, so the division below has a non-zero length.
    if (offset.SqrMagnitude() <= radius * radius) return point;
    return center + offset / offset.Magnitude() * radius;
}

bool GeometryExtensions::IsPointInsideCircle(Vector2 center, float radius, Vector2 point) {
    float d2 = SqrDistance(point, center);
    float r2 = radius * radius;
    return d2 < r2 || Near(d2, r2, RimTolerance);
}

bool GeometryExtensions::IsPointOutsideCircle(Vector2 center, float radius, Vector2 point) {
    float d2 = SqrDistance(point, center);
    float r2 = radius * radius;
    return d2 > r2 || Near(d2, r2, RimTolerance);
}

bool GeometryExtensions::IsPointBetweenTwoCircles(Vector2 center, float radiusA, float radiusB, Vector2 point) {
    float small = std::min(radiusA, radiusB);
    float big = std::max(radiusA, radiusB);
    float d2 = SqrDistance(point, center);
    bool outsideSmall = d2 > small * small || Near(d2, small * small, RimTolerance);
    bool insideBig = d2 < big * big || Near(d2, big * big, RimTolerance);
    return outsideSmall && insideBig;
}

bool GeometryExtensions::IsPointOnLine(Vector2 a, Vector2 b, Vector2 c) {
    // For a vertical line the x values alone decide, and c.y does not matter.
    if (Near(c.x, a.x, LineTolerance) && Near(c.x, b.x, LineTolerance)) return true;
    if (Near(c.y, a.y, LineTolerance) && Near(c.y, b.y, LineTolerance)) return true;
    // An exactly vertical line makes LineYAt divide by zero; the infinity or NaN fails Near, so a
    // point away from it is correctly refused.
    return Near(LineYAt(a, b, c.x), c.y, LineTolerance);
}

bool GeometryExtensions::IsLeftPointToLine(Vector2 a, Vector2 b, Vector2 c, bool isLeft) {
    return IsPointOnLine(a, b, c) || IsLeftPointToLineCheap(a, b, c, isLeft);
}

bool GeometryExtensions::IsLeftPointToLineCheap(Vector2 a, Vector2 b, Vector2 c, bool isLeft) {
    // Cross product of a-b and a-c, positive when c lies counterclockwise with y up: a (0, 0), b
    // (1, 0), c (0, 1) gives 1, left. A point exactly on the line gives 0 and is on neither side.
    float k = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    return isLeft ? k > 0 : k < 0;
}

bool GeometryExtensions::IsPointBetweenTwoParallelLines(Vector2 a1, Vector2 a2, Vector2 b1, Vector2 b2, Vector2 m) {
    // Both lines must be non-vertical, since LineYAt divides by their x difference.
    float ya = LineYAt(a1, a2, m.x);
    float yb = LineYAt(b1, b2, m.x);
    if (Near(m.y, ya, RimTolerance) || Near(m.y, yb, RimTolerance)) return true;
    return m.y >= std::min(ya, yb) && m.y <= std::max(ya, yb);
}

Vector2 GeometryExtensions::GetPerpendicular(Vector2 from, Vector2 to, float side) {
    // Turns the direction from-to by a quarter, counterclockwise for a positive side with y up,
    // and scales it by side: (0, 0) to (1, 0) with side 1 gives (0, 1).
    return {(from.y - to.y) * side, -(from.x - to.x) * side};
}

Vector2 GeometryExtensions::GetThirdTrianglePoint(Vector2 a, Vector2 b, float ac, float bc) {
    Vector2 ab = b - a;
    float l = ab.Magnitude();
    // Law of cosines for the angle at a. With a (0, 0), b (4, 0), ac 3 and bc 5, cos is 0, sin 1
    // and s 0.75, giving (0, 3). Lengths that cannot form a triangle make the root below NaN, and
    // ac and the distance a-b must not be zero.
    float cos = (ac * ac + l * l - bc * bc) / (2.0f * l * ac);
    float sin = std::sqrt(1.0f - cos * cos);
    float s = ac / l;
    Vector2 turned{ab.x * cos - ab.y * sin, ab.x * sin + ab.y * cos};
    return a + turned * s;
}

Vector2 GeometryExtensions::GetCenterPoint(const std::vector<Vector2>& points) {
    if (points.empty()) return Vector2::Zero;
    Vector2 sum;
    for (Vector2 p : points) sum += p;
    return sum / static_cast<float>(points.size());
}

Vector3 GeometryExtensions::GetCenterPoint(const std::vector<Vector3>& points) {
    Vector3 sum;
    for (const Vector3& p : points) sum += p;
    return sum / static_cast<float>(points.size());
}

Vector2 GeometryExtensions::Centroid(std::vector<Vector2>& points) {
    if (points.empty()) return Vector2::Zero;
    if (points.size() == 1) return points[0];
    if (points.size() == 2) return (points[0] + points[1]) / 2.0f;
    // Counted before the first point is appended, so the loop visits each original edge once and
    // points[i + 1] stays in range.
    std::size_t n = points.size();
    points.push_back(points[0]);
    float sumK = 0, sumX = 0, sumY = 0;
    for (std::size_t i = 0; i < n; ++i) {
        Vector2 p = points[i];
        Vector2 q = points[i + 1];
        // Twice the signed area of the triangle formed with the origin; the sign cancels in the
        // final division, so either winding works.
        float k = p.x * q.y - p.y * q.x;
        sumK += k;
        sumX += (p.x + q.x) * k;
        sumY += (p.y + q.y) * k;
    }
    // For the square (0, 0), (2, 0), (2, 2), (0, 2), sumK is 8 and sumX 24, so x is 24 / 24 = 1.
    // The polygon needs a non-zero area.
    return {sumX / (3.0f * sumK), sumY / (3.0f * sumK)};
}

void GeometryExtensions::SortPolygonClockwise(std::vector<Vector2>& points) {
    Vector2 c = GetCenterPoint(points);
    auto angle = [c](Vector2 p) { return std::atan2(static_cast<double>(p.y - c.y), static_cast<double>(p.x - c.x)); };
    // Ascending atan2 runs counterclockwise with y up, starting from the negative x direction. The
    // stable sort keeps points of equal angle in their given order.
    std::stable_sort(points.begin(), points.end(), [&](Vector2 a, Vector2 b) { return angle(a) < angle(b); });
}

bool GeometryExtensions::FindSegmentSegmentIntersection(Vector2 s1, Vector2 e1, Vector2 s2, Vector2 e2,
                                                        Vector2& intersection) {
    intersection = Vector2::Zero;
    Vector2 d = e1 - s1;
    float den = d.x * (e2.y - s2.y) - d.y * (e2.x - s2.x);
    // Zero means parallel directions or a segment of no length; overlapping collinear segments
    // therefore also give false.
    if (den == 0.0f) return false;
    float u = (d.x * (s1.y - s2.y) - d.y * (s1.x - s2.x)) / den;
    float t = ((s1.y - s2.y) * (e2.x - s2.x) - (s1.x - s2.x) * (e2.y - s2.y)) / den;
    // t runs along the first segment and u along the second, ends included. For (0, 0)-(2, 2) and
    // (0, 2)-(2, 0) both are 0.5, giving (1, 1).
    if (u < 0 || u > 1 || t < 0 || t > 1) return false;
    intersection = s1 + d * t;
    return true;
}

int GeometryExtensions::FindLineCircleIntersections(Vector2 center, float radius, Vector2 p1, Vector2 p2,
                                                    Vector2& intersection1, Vector2& intersection2) {
    Vector2 d = p2 - p1;
    Vector2 m = p1 - center;
    float a = Vector2::Dot(d, d);
    float b = 2.0f * Vector2::Dot(m, d);
    float c = Vector2::Dot(m, m) - radius * radius;
    // Discriminant for the position t along p1 + d * t. With radius 1 around the origin, p1 (-2,
    // 0) and p2 (0, 0), it is 16 and t is 1.5 and 0.5, so the first point (1, 0) lies further
    // along d than the second (-1, 0).
    float det = b * b - 4.0f * a * c;
    intersection1 = NoPoint;
    intersection2 = NoPoint;
    // Coinciding p1 and p2 define no line, and the test also keeps the divisions by a below valid.
    if (a <= 0.0000001f || det < 0) return 0;
    if (det == 0) {
        intersection1 = p1 + d * (-b / (2.0f * a));
        return 1;
    }
    float root = static_cast<float>(std::sqrt(static_cast<double>(det)));
    intersection1 = p1 + d * ((-b + root) / (2.0f * a));
    intersection2 = p1 + d * ((-b - root) / (2.0f * a));
    return 2;
}

bool GeometryExtensions::PolygonSegmentIntersections(const std::vector<Vector2>& polygon, Vector2 segmentA,
                                                     Vector2 segmentB, std::vector<Vector2>& intersections) {
    intersections.clear();
    if (polygon.size() < 3) {
        engine::Log::Error("sortedPolygon is not a polygon");
        return false;
    }
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        Vector2 hit;
        // The modulo joins the last vertex to the first, closing the polygon without changing it.
        if (!FindSegmentSegmentIntersection(polygon[i], polygon[(i + 1) % polygon.size()], segmentA, segmentB, hit)) {
            continue;
        }
        // A segment through a vertex meets both edges that share it; the check keeps that crossing
        // single.
        if (!ListExtensions::ContainsApproximate(intersections, hit, 0.001f)) intersections.push_back(hit);
    }
    return !intersections.empty();
}

Vector3 GeometryExtensions::ClosestPointOutsideBounds(const Vector3& point, const engine::Bounds& bounds) {
    const Vector3& c = bounds.center;
    const Vector3& e = bounds.extents;
    // Clamped between the lower and the higher side, so a box of negative size works as its mirror image.
    auto between = [](float v, float a, float b) { return std::clamp(v, std::min(a, b), std::max(a, b)); };
    float z = between(point.z, c.z - e.z, c.z + e.z);
    float x = between(point.x, c.x - e.x, c.x + e.x);
    // One candidate per vertical side: the side fixes one coordinate and the other is clamped to
    // the side's length. A point inside the box is thus moved out to a side too.
    const Vector3 candidates[] = {
        {c.x - e.x, point.y, z},
        {c.x + e.x, point.y, z},
        {x, point.y, c.z - e.z},
        {x, point.y, c.z + e.z},
    };
    Vector3 best = candidates[0];
    float bestDistance = (best - point).SqrMagnitude();
    for (const Vector3& candidate : candidates) {
        float distance = (candidate - point).SqrMagnitude();
        // Strictly less, so a tie keeps the earlier candidate: from the centre of a cube the c.x -
        // e.x side wins.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = candidate;
        }
    }
    return best;
}

bool GeometryExtensions::RaySphereIntersection(const Vector3& rayOrigin, const Vector3& rayDirection,
                                               const Vector3& sphereCenter, float radius, float& t) {
    Vector3 m = rayOrigin - sphereCenter;
    float b = Vector3::Dot(rayDirection, m);
    // The unit direction drops the quadratic's leading factor, leaving t = -b ± root. From (0, 0,
    // -5) along +z to a unit sphere at the origin, b is -5 and det 1, so the hits are 4 and 6.
    float det = b * b - (Vector3::Dot(m, m) - radius * radius);
    if (det < 0) {
        t = 0;
        return false;
    }
    float root = std::sqrt(det);
    float t1 = root - b;
    float t2 = -b - root;
    float nearer = std::min(t1, t2);
    // A negative nearer hit means the origin is inside the sphere or past it, so the farther one
    // is tried. If that is negative too, the result is false and t keeps the negative value.
    t = nearer < 0 ? std::max(t1, t2) : nearer;
    return t > 0;
}
