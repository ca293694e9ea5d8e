#pragma once
// A plane of points p with Dot(normal, p) + distance == 0; the normal points to its positive side.
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Plane {
    Vector3 normal = Vector3::Up;
    float distance = 0.0f;

    Plane() = default;
    // The normal is normalised in each constructor.
    Plane(const Vector3& normal, const Vector3& point);
    Plane(const Vector3& normal, float distance);
    // Through three points; seen from the side the normal points to, a -> b -> c runs clockwise:
    // normal = Normalize(Cross(b - a, c - a)).
    Plane(const Vector3& a, const Vector3& b, const Vector3& c);

    // Where the ray meets the plane: true with the distance along the ray in enter for a hit in front of the
    // origin; false with a negative enter for a hit behind it; false with enter 0 when the ray is parallel.
    bool Raycast(const Ray& ray, float& enter) const;
    // Signed: positive on the side the normal points to.
    float GetDistanceToPoint(const Vector3& point) const { return Vector3::Dot(normal, point) + distance; }
    // Whether the point is on the positive side.
    bool GetSide(const Vector3& point) const { return GetDistanceToPoint(point) > 0.0f; }
    bool SameSide(const Vector3& a, const Vector3& b) const { return GetSide(a) == GetSide(b); }
    Vector3 ClosestPointOnPlane(const Vector3& point) const { return point - normal * GetDistanceToPoint(point); }
    // The same plane facing the other way.
    Plane Flipped() const { return Plane(-normal, -distance); }
};

}  // namespace engine
