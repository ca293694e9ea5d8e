#include "engine/particles/ParticleModule.h"

#include <algorithm>

#include "engine/particles/ParticleSystem.h"
#include "engine/time/Time.h"

namespace engine {

ParticleModule::ParticleModule() {
    World::Get().AddHook(FramePhase::Particles, [this] { Update(Time::DeltaTime()); });
}

void ParticleModule::Update(float deltaTime) {
    for (ParticleSystem* s : systems) s->Simulate(deltaTime);
}

void ParticleModule::Add(ParticleSystem& system) {
    if (std::find(systems.begin(), systems.end(), &system) == systems.end()) systems.push_back(&system);
}

void ParticleModule::Remove(ParticleSystem& system) { std::erase(systems, &system); }

}  // namespace engine
