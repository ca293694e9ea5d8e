/*
 * Advances each joined particle system by the frame's delta, or by the step given to Update.
 */
#include "engine/particles/ParticleModule.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/time/Time.h"

namespace engine {

void ParticleModule::Step() { Update(Time::DeltaTime()); }

void ParticleModule::Update(float deltaTime) {
    for (ParticleSystem* s : Members()) s->Simulate(deltaTime);
}

}  // namespace engine
