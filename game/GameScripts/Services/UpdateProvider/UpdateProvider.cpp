/*
 * Passes the behaviour's own per-frame update on to the event's subscribers.
 */
#include "game/GameScripts/Services/UpdateProvider/UpdateProvider.h"

#include "engine/data/TypeRegistry.h"

void UpdateProvider::Update() {
    if (!onUpdate.Empty()) onUpdate.Raise();
}

ENGINE_REGISTER_TYPE(UpdateProvider, "UpdateProvider", "Behaviour")
