/*
 * Registers the config type by name with the engine's type registry.
 */
#include "game/GameScripts/Choices/ChoicesConfig.h"

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER_TYPE(ChoicesConfig, "ChoicesConfig", "")
