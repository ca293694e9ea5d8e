/*
 * Builds the ground outlines of circles and boxes and answers the geometric questions asked of
 * them: bounds, containment, overlap, the push that frees a circle, and corner points. Tests of a
 * point or circle against a rectangle go through LocalClosest, which works in the rectangle's own
 * frame, where clamping to the half extents finds the nearest point. The rectangle code relies on
 * axisX and axisZ being perpendicular unit vectors, as Box makes them.
 */
#include "engine/physics/Footprint.h"

#include <cmath>

#include "engine/math/Math.h"

namespace engine {
namespace {

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// Half the width of the rectangle seen along a unit axis.
float ProjectedHalfWidth(const Footprint& r, Vector2 axis) {
    return r.halfExtents.x * Math::Abs(Vector2::Dot(r.axisX, axis)) +
           r.halfExtents.y * Math::Abs(Vector2::Dot(r.axisZ, axis));
}

bool SeparatedAlong(const Footprint& a, const Footprint& b, Vector2 axis) {
    float distance = Math::Abs(Vector2::Dot(b.center - a.center, axis));
    return distance >= ProjectedHalfWidth(a, axis) + ProjectedHalfWidth(b, axis);
}

// The point of the rectangle nearest to p, in the rectangle's own frame (x along axisX, y along axisZ).
Vector2 LocalClosest(const Footprint& r, Vector2 p, Vector2& local) {
    // local receives the point unclamped, so that callers can compare it with the result: the two
    // are equal exactly when the point is inside or on the edge.
    Vector2 d = p - r.center;
    local = {Vector2::Dot(d, r.axisX), Vector2::Dot(d, r.axisZ)};
    return {Math::Clamp(local.x, -r.halfExtents.x, r.halfExtents.x),
            Math::Clamp(local.y, -r.halfExtents.y, r.halfExtents.y)};
}

bool CircleOverlapsRectangle(const Footprint& circle, const Footprint& rect) {
    Vector2 local;
    Vector2 closest = LocalClosest(rect, circle.center, local);
    return (local - closest).SqrMagnitude() < circle.radius * circle.radius;
}

}  // namespace

Footprint Footprint::Circle(Vector2 center, float radius, float bottom, float top) {
    Footprint f;
    f.kind = Kind::Circle;
    f.center = center;
    f.radius = Math::Abs(radius);
    f.bottom = bottom;
    f.top = top;
    return f;
}

Footprint Footprint::Box(const Matrix4x4& m, const Vector3& center, const Vector3& size) {
    Vector3 c = m.MultiplyPoint3x4(center);
    Vector3 ax = m.MultiplyVector({size.x * 0.5f, 0, 0});
    Vector3 ay = m.MultiplyVector({0, size.y * 0.5f, 0});
    Vector3 az = m.MultiplyVector({0, 0, size.z * 0.5f});

    Footprint f;
    f.kind = Kind::Rectangle;
    f.center = Flat(c);
    Vector2 u = Flat(ax).Normalized();
    // An x edge that stands upright or has no length gives no direction on the ground, so the z
    // edge gives it, turned a quarter. Its sign does not matter, as the extents below are
    // absolute.
    if (u == Vector2::Zero) u = Vector2::Perpendicular(Flat(az).Normalized());
    if (u == Vector2::Zero) u = Vector2::Right;
    // Perpendicular turns x toward y; on the ground that is x toward z, the same handedness as the box's axes.
    Vector2 p = Vector2::Perpendicular(u);
    f.axisX = u;
    f.axisZ = p;
    // All three half edges add to each extent, so a tilted box's height widens its shadow. An
    // unturned box of size (4, 2, 6) gets 2 + 0 + 0 = 2 and 0 + 0 + 3 = 3.
    f.halfExtents = {Math::Abs(Vector2::Dot(Flat(ax), u)) + Math::Abs(Vector2::Dot(Flat(ay), u)) +
                         Math::Abs(Vector2::Dot(Flat(az), u)),
                     Math::Abs(Vector2::Dot(Flat(ax), p)) + Math::Abs(Vector2::Dot(Flat(ay), p)) +
                         Math::Abs(Vector2::Dot(Flat(az), p))};
    float halfHeight = Math::Abs(ax.y) + Math::Abs(ay.y) + Math::Abs(az.y);
    f.bottom = c.y - halfHeight;
    f.top = c.y + halfHeight;
    return f;
}

Vector2 Footprint::Min() const {
    if (kind == Kind::Circle) return center - Vector2(radius, radius);
    Vector2 extent(ProjectedHalfWidth(*this, Vector2::Right), ProjectedHalfWidth(*this, Vector2::Up));
    return center - extent;
}

Vector2 Footprint::Max() const {
    if (kind == Kind::Circle) return center + Vector2(radius, radius);
    Vector2 extent(ProjectedHalfWidth(*this, Vector2::Right), ProjectedHalfWidth(*this, Vector2::Up));
    return center + extent;
}

bool Footprint::Contains(Vector2 point) const {
    if (kind == Kind::Circle) return (point - center).SqrMagnitude() <= radius * radius;
    Vector2 local;
    Vector2 closest = LocalClosest(*this, point, local);
    return closest.x == local.x && closest.y == local.y;
}

bool Footprint::Overlap(const Footprint& a, const Footprint& b) {
    if (a.kind == Kind::Circle && b.kind == Kind::Circle) {
        float reach = a.radius + b.radius;
        return (a.center - b.center).SqrMagnitude() < reach * reach;
    }
    if (a.kind == Kind::Circle) return CircleOverlapsRectangle(a, b);
    if (b.kind == Kind::Circle) return CircleOverlapsRectangle(b, a);
    // Two rectangles are apart exactly when a gap shows along one of their four side directions,
    // so a single separating axis rules out an overlap.
    return !SeparatedAlong(a, b, a.axisX) && !SeparatedAlong(a, b, a.axisZ) && !SeparatedAlong(a, b, b.axisX) &&
           !SeparatedAlong(a, b, b.axisZ);
}

bool Footprint::PushOut(Vector2 c, float r, Vector2& push) const {
    if (kind == Kind::Circle) {
        Vector2 d = c - center;
        float reach = radius + r;
        float sqr = d.SqrMagnitude();
        if (sqr >= reach * reach) return false;
        float distance = Math::Sqrt(sqr);
        // Exactly on the centre there is no way out that is better than another; any fixed one will do.
        Vector2 normal = distance > 1e-6f ? d / distance : Vector2::Right;
        // With radii 2 and 0.5 and centres 2.2 apart, the reach is 2.5 and the push 0.3, which
        // leaves the circles just touching.
        push = normal * (reach - distance);
        return true;
    }
    Vector2 local;
    Vector2 closest = LocalClosest(*this, c, local);
    Vector2 d = local - closest;
    float sqr = d.SqrMagnitude();
    if (sqr >= r * r) return false;
    Vector2 localPush;
    if (sqr > 1e-12f) {
        float distance = Math::Sqrt(sqr);
        localPush = d / distance * (r - distance);
    } else {
        // The centre is inside: leave through the nearest side.
        float toX = halfExtents.x - Math::Abs(local.x);
        float toZ = halfExtents.y - Math::Abs(local.y);
        if (toX <= toZ) {
            // The centre goes to the side and then a radius further. With half extents (3, 1),
            // local (2.5, 0) and r 0.5, toX is 0.5 and toZ 1, so the push is +1 along x and the
            // centre ends at 3.5.
            localPush = {(local.x >= 0 ? 1.0f : -1.0f) * (toX + r), 0};
        } else {
            localPush = {0, (local.y >= 0 ? 1.0f : -1.0f) * (toZ + r)};
        }
    }
    push = axisX * localPush.x + axisZ * localPush.y;
    return true;
}

std::vector<Vector2> Footprint::Outline(int circleSides) const {
    std::vector<Vector2> points;
    if (kind == Kind::Rectangle) {
        Vector2 ex = axisX * halfExtents.x;
        Vector2 ez = axisZ * halfExtents.y;
        points = {center - ex - ez, center + ex - ez, center + ex + ez, center - ex + ez};
        // Swapping the second and fourth corners reverses the turn and keeps the first corner
        // first. Axes made by Box already turn the right way.
        if (Cross(points[1] - points[0], points[2] - points[1]) < 0) std::swap(points[1], points[3]);
        return points;
    }
    // Two sides would make the cosine below practically zero. With 12 sides and radius 1 the
    // corners lie about 1.035 from the centre.
    int sides = Math::Max(circleSides, 3);
    // The polygon's sides touch the circle, so the whole circle lies inside it.
    float outer = radius / std::cos(Math::PI / static_cast<float>(sides));
    for (int i = 0; i < sides; ++i) {
        float angle = 2.0f * Math::PI * static_cast<float>(i) / static_cast<float>(sides);
        points.push_back(center + Vector2(std::cos(angle), std::sin(angle)) * outer);
    }
    return points;
}

}  // namespace engine
