/*
 * Tests and grows a box stored as center and half-size. Containment, overlap and ray tests work on
 * the corners from Min and Max, and so does Encapsulate, which writes its result back through
 * SetMinMax. The tests expect extents that are not negative, since Min would otherwise lie beyond
 * Max.
 */
#include "engine/math/Bounds.h"

#include <utility>

namespace engine {

bool Bounds::Contains(const Vector3& point) const {
    Vector3 min = Min();
    Vector3 max = Max();
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y && point.z >= min.z &&
           point.z <= max.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    Vector3 min = Min();
    Vector3 max = Max();
    Vector3 otherMin = other.Min();
    Vector3 otherMax = other.Max();
    return min.x <= otherMax.x && max.x >= otherMin.x && min.y <= otherMax.y && max.y >= otherMin.y &&
           min.z <= otherMax.z && max.z >= otherMin.z;
}

// The old box stays covered even when its size is zero, so a box around a set of points has to
// start at one of them.
void Bounds::Encapsulate(const Vector3& point) { SetMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point)); }

// Two opposite corners are enough because the box is axis-aligned.
void Bounds::Encapsulate(const Bounds& other) {
    Encapsulate(other.Min());
    Encapsulate(other.Max());
}

// Half goes to each side: size 4 expanded by 2 has extents 3 and size 6.
void Bounds::Expand(float amount) { extents += Vector3::One * (amount * 0.5f); }

void Bounds::Expand(const Vector3& amount) { extents += amount * 0.5f; }

// Clamps each axis on its own. For a box from 0 to 2, the point (3, 1, -1) gives (2, 1, 0), and
// SqrDistance gives 1 + 0 + 1 = 2.
Vector3 Bounds::ClosestPoint(const Vector3& point) const { return Vector3::Max(Min(), Vector3::Min(Max(), point)); }

float Bounds::SqrDistance(const Vector3& point) const { return (ClosestPoint(point) - point).SqrMagnitude(); }

bool Bounds::IntersectRay(const Ray& ray) const {
    float distance = 0.0f;
    return IntersectRay(ray, distance);
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    // Slabs: the ray is inside the box between the latest entry and the earliest exit over the three axes.
    Vector3 min = Min();
    Vector3 max = Max();
    float entry = -Math::Infinity;
    float exit = Math::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        float origin = ray.origin[axis];
        float direction = ray.direction[axis];
        if (Math::Abs(direction) < 1e-12f) {
            // Parallel to this slab: inside it for the whole ray or never.
            if (origin < min[axis] || origin > max[axis]) return false;
            continue;
        }
        float slabEntry = (min[axis] - origin) / direction;
        float slabExit = (max[axis] - origin) / direction;
        // A ray with a negative direction reaches the max face first.
        if (slabEntry > slabExit) std::swap(slabEntry, slabExit);
        entry = Math::Max(entry, slabEntry);
        exit = Math::Min(exit, slabExit);
        if (entry > exit) return false;
    }
    // A negative exit means the whole box lies behind the origin. A negative entry with a later
    // exit means the origin is inside, hence the clamp to 0. distance counts in lengths of
    // ray.direction and stays untouched when the ray misses.
    if (exit < 0.0f) return false;
    distance = Math::Max(entry, 0.0f);
    return true;
}

std::string Bounds::ToString() const { return "Center: " + center.ToString() + ", Extents: " + extents.ToString(); }

}  // namespace engine
