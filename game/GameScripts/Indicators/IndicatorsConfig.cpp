/*
 * Registers the indicators config under its name, with no base type named.
 */
#include "game/GameScripts/Indicators/IndicatorsConfig.h"

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER_TYPE(IndicatorsConfig, "IndicatorsConfig", "")
