#pragma once
#include "engine/routines/Routine.h"
#include "game/GameScripts/Infrastructure/Services/IService.h"

// Runs routines for objects that are not scene behaviours; its routines outlive every scene.
class IRoutineRunner : public IService {
public:
    virtual engine::RoutineHandle StartRoutine(engine::Routine routine) = 0;
    virtual void StopRoutine(engine::RoutineHandle handle) = 0;
};
