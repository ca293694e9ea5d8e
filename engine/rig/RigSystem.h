#pragma once
// The camera rig of the world: the live virtual cameras and brains. In the frame's camera-brain step, after
// LateUpdate, it places every live virtual camera and then lets each brain choose and blend, all on unscaled
// time so that a paused world still moves its cameras.
#include <cstdint>
#include <vector>

#include "engine/core/World.h"

namespace engine {

class CameraBrain;
class RigCamera;

class RigSystem : public WorldModule {
public:
    RigSystem();
    static RigSystem& Get() { return World::Get().Module<RigSystem>(); }

    // The live camera of highest priority; among equals the most recently prioritised or enabled.
    RigCamera* HighestPriority() const;
    const std::vector<RigCamera*>& Cameras() const { return cameras; }
    const std::vector<CameraBrain*>& Brains() const { return brains; }

    void Update(float unscaledDeltaTime);

    // For RigCamera and CameraBrain.
    std::uint64_t NextRecency() { return ++recency; }
    void Add(RigCamera& camera);
    void Remove(RigCamera& camera);
    void Add(CameraBrain& brain);
    void Remove(CameraBrain& brain);

private:
    std::vector<RigCamera*> cameras;
    std::vector<CameraBrain*> brains;
    std::uint64_t recency = 0;
};

}  // namespace engine
