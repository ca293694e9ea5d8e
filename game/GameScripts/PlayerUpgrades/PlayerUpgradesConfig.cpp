/*
 * Registers PlayerUpgradesConfig with the type registry under its own name.
 */
#include "game/GameScripts/PlayerUpgrades/PlayerUpgradesConfig.h"

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER_TYPE(PlayerUpgradesConfig, "PlayerUpgradesConfig", "")
