#pragma once
// Part of a virtual camera: a path of world points the camera rides on, and the camera's position along it.
// Positions are in path units: 0 is the first point, 1 the second, and so on, straight between points.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

class DollyPath : public Component {
public:
    DollyPath() = default;

    const std::vector<Vector3>& Points() const { return points; }
    void SetPoints(std::vector<Vector3> value) { points = std::move(value); }
    float PathPosition() const { return pathPosition; }
    void SetPathPosition(float value) { pathPosition = value; }
    // The point at a path position, clamped to the path's ends; the object's own position when the path has
    // no points.
    Vector3 EvaluatePosition(float position) const;

    void VisitFields(FieldVisitor& v) override;

private:
    std::vector<Vector3> points;
    float pathPosition = 0;
};

}  // namespace engine
