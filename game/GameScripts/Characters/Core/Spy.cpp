/*
 * Registers Spy by name, with Player as its base type.
 */
#include "game/GameScripts/Characters/Core/Spy.h"

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER_TYPE(Spy, "Spy", "Player")
