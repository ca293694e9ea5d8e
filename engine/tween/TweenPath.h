#pragma once
// A path through points, straight or along a Catmull-Rom curve, travelled at an even speed: its length is
// measured in `resolution` pieces per segment.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/tween/PathType.h"

namespace engine {

class TweenPath {
public:
    TweenPath(std::vector<Vector3> points, PathType type, int resolution);

    // The point at a share of the length; the first point at 0 and before, the last exactly at 1 and after.
    Vector3 PointAt(float t) const;
    float Length() const { return lengths.empty() ? 0.0f : lengths.back(); }
    const std::vector<Vector3>& Points() const { return points; }

private:
    Vector3 SegmentPoint(std::size_t segment, float u) const;

    std::vector<Vector3> points;
    PathType type;
    int resolution;
    std::vector<float> lengths;  // the length up to each measuring point, segment by segment
};

}  // namespace engine
