/*
 * Passes enabled changes and routine calls on to the World. Routines are filed under the
 * behaviour's instance ID, so StartRoutine and StopAllRoutines must derive that key in the same
 * way.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/World.h"
#include "engine/data/FieldVisitor.h"
#include "engine/events/Log.h"

namespace engine {

void SetFrameCallbacks(Behaviour& behaviour, FrameCallbackSet callbacks) { behaviour.frameCallbacks = callbacks; }

void Behaviour::SetEnabled(bool value) {
    if (enabled == value) return;
    // Stored before the World is told, so that whatever it runs in response sees the new value.
    enabled = value;
    World::Get().OnBehaviourEnabledChanged(*this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine, std::string debugName) {
    if (!GetGameObject().ActiveInHierarchy() || IsDestroying()) {
        Log::Error("A routine{}{} could not be started because the object '{}' is inactive.",
                   debugName.empty() ? "" : " ", debugName, Name());
        return {};
    }
    if (debugName.empty()) debugName = "routine on '" + Name() + "'";
    return World::Get().Routines().Start(std::move(routine), static_cast<std::uint64_t>(GetInstanceID()),
                                         std::move(debugName));
}

void Behaviour::StopRoutine(RoutineHandle handle) { World::Get().Routines().Stop(handle); }

void Behaviour::StopAllRoutines() { World::Get().Routines().StopAllOf(static_cast<std::uint64_t>(GetInstanceID())); }

// A reading visitor changes the flag directly, without the World call that SetEnabled makes.
void Behaviour::VisitFields(FieldVisitor& v) { Field(v, "enabled", enabled); }

}  // namespace engine
