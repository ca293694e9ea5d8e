#pragma once
// The live particle systems of the world, simulated in the frame's animation step on scaled time.
#include <vector>

#include "engine/core/World.h"

namespace engine {

class ParticleSystem;

class ParticleModule : public WorldModule {
public:
    ParticleModule();
    static ParticleModule& Get() { return World::Get().Module<ParticleModule>(); }

    void Update(float deltaTime);
    const std::vector<ParticleSystem*>& Systems() const { return systems; }

    // For ParticleSystem.
    void Add(ParticleSystem& system);
    void Remove(ParticleSystem& system);

private:
    std::vector<ParticleSystem*> systems;
};

}  // namespace engine
