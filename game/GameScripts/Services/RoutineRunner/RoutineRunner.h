#pragma once
#include "engine/core/Behaviour.h"
#include "game/GameScripts/Services/RoutineRunner/IRoutineRunner.h"

// Its behaviour lives beneath the services locator for the whole run.
class RoutineRunner : public engine::Behaviour, public IRoutineRunner {
public:
    engine::RoutineHandle StartRoutine(engine::Routine routine) override;
    void StopRoutine(engine::RoutineHandle handle) override;
};
