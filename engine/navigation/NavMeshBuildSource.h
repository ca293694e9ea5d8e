#pragma once
// One shape the navigation mesh is built from: ground to walk on (its top), an obstacle cut out of it
// (everything under and around its outline within an agent's reach), or a gate (an obstacle that opens).
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Footprint.h"

namespace engine {

struct NavMeshBuildSource {
    enum class Kind { Ground, Obstacle, Gate };

    Kind kind = Kind::Ground;
    Footprint outline;
    // A gate is closed while this collider is enabled and its object active.
    Ref<Collider> gate;
};

}  // namespace engine
