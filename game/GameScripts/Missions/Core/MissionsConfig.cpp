/*
 * Registers the mission chain's config; its lookup scans the list in order and passes over empty
 * links.
 */
#include "game/GameScripts/Missions/Core/MissionsConfig.h"

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER_TYPE(MissionsConfig, "MissionsConfig", "")

MissionConfig* MissionsConfig::GetMissionConfig(MissionId id) const {
    for (const auto& link : Configs()) {
        if (link && link.Get()->Id == id) return link.Get();
    }
    return nullptr;
}
