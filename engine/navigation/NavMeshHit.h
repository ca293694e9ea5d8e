#pragma once
#include "engine/math/Vector3.h"

namespace engine {

// The point of the navigation mesh that a search found.
struct NavMeshHit {
    Vector3 position;
    float distance = 0;
    bool hit = false;
};

}  // namespace engine
