#pragma once
// The effects service: one live effect per id for the whole run, cloned at the start-up prewarm or at its
// first request, parked out of sight and handed out again on every request.
#include <functional>

#include "engine/routines/Task.h"
#include "game/GameScripts/Effects/EffectsId.h"
#include "game/GameScripts/Infrastructure/Services/IService.h"

class ParticlesEffect;

class IEffectsFactory : public IService {
public:
    // Creates the effects' container and clones the effects marked for prewarm, one after another; then
    // IsReady holds and onComplete follows.
    virtual void Initialize(std::function<void()> onComplete) = 0;
    virtual bool IsReady() const = 0;
    // Done at once for a cached effect. A request while the id is being cloned joins that clone. An id the
    // config does not list, or a clone that fails, gives a failed task.
    virtual engine::Task<ParticlesEffect*> GetEffect(EffectsId id) = 0;
};
