/*
 * Registers the abstract Building type, with Behaviour named as its base.
 */
#include "game/GameScripts/Buildings/Building.h"

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER_TYPE(Building, "Building", "Behaviour")
