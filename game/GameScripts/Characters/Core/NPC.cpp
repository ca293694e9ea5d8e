/*
 * Registers NPC by name as a child type of Character.
 */
#include "game/GameScripts/Characters/Core/NPC.h"

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER_TYPE(NPC, "NPC", "Character")
