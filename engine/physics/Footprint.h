#pragma once
// The outline of a collider on the ground plane and the heights it spans. The city is flat, so overlaps are
// decided on the ground (world x and z, held as a Vector2 of x and z) and heights only say what a walking
// character can step onto and what stands in its way.
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// The ground-plane coordinates (x, z) of a world point.
inline Vector2 Flat(const Vector3& v) { return {v.x, v.z}; }

struct Footprint {
    enum class Kind { Circle, Rectangle };

    Kind kind = Kind::Circle;
    Vector2 center;
    float radius = 0;        // circles
    Vector2 axisX{1, 0};     // rectangles: unit axes on the ground, axisZ perpendicular to axisX
    Vector2 axisZ{0, 1};
    Vector2 halfExtents;     // rectangles, along axisX and axisZ
    float bottom = 0;
    float top = 0;

    static Footprint Circle(Vector2 center, float radius, float bottom, float top);
    // The ground outline of a box of the given size around `center` under the local-to-world matrix, and its
    // height span. A box turned about the up axis keeps its exact outline; a tilted one gets the rectangle
    // that encloses its shadow.
    static Footprint Box(const Matrix4x4& localToWorld, const Vector3& center, const Vector3& size);

    Vector2 Min() const;
    Vector2 Max() const;
    bool Contains(Vector2 point) const;
    // Touching outlines do not overlap.
    static bool Overlap(const Footprint& a, const Footprint& b);
    // The shortest move that takes a circle out of this outline; false when they do not overlap.
    bool PushOut(Vector2 circleCenter, float circleRadius, Vector2& push) const;
    // The corners in turn (counter-clockwise seen from above); a circle as the polygon with that many sides
    // that encloses it.
    std::vector<Vector2> Outline(int circleSides = 12) const;
};

}  // namespace engine
