#pragma once
// The mission chain: its list is the chain's order, one mission document per entry.
#include "engine/assets/AssetLink.h"
#include "game/GameScripts/Configs/ConfigsContainerList.h"
#include "game/GameScripts/Missions/Core/MissionConfig.h"

class MissionsConfig : public ConfigsContainerList<engine::AssetLink<MissionConfig>> {
public:
    // The first entry with the id, or none.
    MissionConfig* GetMissionConfig(MissionId id) const;
};
