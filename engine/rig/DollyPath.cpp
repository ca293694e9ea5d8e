/*
 * Maps a position in path units to a world point by clamping it to the path and interpolating
 * between the two neighbouring points.
 */
#include "engine/rig/DollyPath.h"

#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER_TYPE(engine::DollyPath, "DollyPath", "Component")

namespace engine {

Vector3 DollyPath::EvaluatePosition(float position) const {
    if (points.empty()) return GetTransform().Position();
    float last = static_cast<float>(points.size() - 1);
    float p = Math::Clamp(position, 0.0f, last);
    int index = Math::Min(static_cast<int>(p), static_cast<int>(points.size()) - 1);
    // The last point has no successor, so the end of the path, or a path of one point, must return
    // before index + 1 is read.
    if (index >= static_cast<int>(points.size()) - 1) return points.back();
    // With three points, position 1.25 gives index 1 and lies a quarter of the way from the second
    // to the third.
    return Vector3::LerpUnclamped(points[index], points[index + 1], p - static_cast<float>(index));
}

void DollyPath::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    Field(v, "points", points);
    Field(v, "pathPosition", pathPosition);
}

}  // namespace engine
