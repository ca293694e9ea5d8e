#pragma once
// The live particle systems of the world, simulated in the frame's particle step on scaled time.
#include <vector>

#include "engine/core/ComponentModule.h"

namespace engine {

class ParticleSystem;

class ParticleModule : public ComponentModule<ParticleModule, ParticleSystem> {
public:
    ParticleModule() : ComponentModule(FramePhase::Particles) {}

    void Step();
    void Update(float deltaTime);
    const std::vector<ParticleSystem*>& Systems() const { return Members(); }
};

}  // namespace engine
