#pragma once
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

// A path over the navigation mesh: its corners from the start to the end. A partial path ends at the point
// nearest the destination that can be reached (the way is shut, for example by a closed gate).
struct NavMeshPath {
    enum class Status { Complete, Partial, Invalid };

    std::vector<Vector3> corners;
    Status status = Status::Invalid;

    float Length() const {
        float length = 0;
        for (std::size_t i = 1; i < corners.size(); ++i) length += Vector3::Distance(corners[i - 1], corners[i]);
        return length;
    }
};

}  // namespace engine
