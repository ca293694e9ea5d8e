/*
 * Passes the service's routine calls on to the engine's Behaviour, which runs the routines under
 * one shared label.
 */
#include "game/GameScripts/Services/RoutineRunner/RoutineRunner.h"

#include "engine/data/TypeRegistry.h"

engine::RoutineHandle RoutineRunner::StartRoutine(engine::Routine routine) {
    return Behaviour::StartRoutine(std::move(routine), "routine runner");
}

// Without the qualifier this call would find the override itself and recurse without end.
void RoutineRunner::StopRoutine(engine::RoutineHandle handle) { Behaviour::StopRoutine(handle); }

ENGINE_REGISTER_TYPE(RoutineRunner, "RoutineRunner", "Behaviour")
