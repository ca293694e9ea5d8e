/*
 * Switches the owning object off from inside its own Awake call.
 */
#include "game/GameScripts/Common/DeactivateOnAwake.h"

#include "engine/data/TypeRegistry.h"

void DeactivateOnAwake::Awake() { GetGameObject().SetActive(false); }

ENGINE_REGISTER_TYPE(DeactivateOnAwake, "DeactivateOnAwake", "Behaviour")
