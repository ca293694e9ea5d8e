/*
 * Asks the engine to destroy the owning object from its Awake.
 */
#include "game/GameScripts/Common/DestroyOnLoad.h"

#include "engine/data/TypeRegistry.h"

void DestroyOnLoad::Awake() { engine::Object::Destroy(&GetGameObject()); }

ENGINE_REGISTER_TYPE(DestroyOnLoad, "DestroyOnLoad", "Behaviour")
