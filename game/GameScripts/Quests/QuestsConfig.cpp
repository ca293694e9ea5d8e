/*
 * Registers the quest configs container by name with the type registry.
 */
#include "game/GameScripts/Quests/QuestsConfig.h"

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER_TYPE(QuestsConfig, "QuestsConfig", "")
