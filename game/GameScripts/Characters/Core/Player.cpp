#include "game/GameScripts/Characters/Core/Player.h"

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER_TYPE(Player, "Player", "Character")
