/*
 * Registers the effects config with the type registry under its class name.
 */
#include "game/GameScripts/Effects/EffectsConfig.h"

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER_TYPE(EffectsConfig, "EffectsConfig", "")
