#pragma once
// The mission chain: exactly one mission is live, the first of the missions config's list that is not
// completed by its saved steps.
#include <memory>

#include "game/GameScripts/Infrastructure/Common/PlayerProgress.h"
#include "game/GameScripts/Infrastructure/Services/IService.h"
#include "game/GameScripts/Missions/Core/MissionId.h"

class Mission;
class MissionConfig;
class MissionsConfig;

class IMissionsManager : public IService {
public:
    using MissionData = PlayerProgress::MissionsData::MissionData;

    // Stops the live mission and starts the first uncompleted one; with none left the bar hides.
    virtual void StartNextMission() = 0;
    virtual std::shared_ptr<MissionData> GetMissionData(MissionId id) = 0;
    virtual MissionConfig* GetMissionConfig(MissionId id) = 0;
    virtual bool IsMissionCompleted(MissionId id) = 0;
    virtual PlayerProgress::MissionsData& GetMissionsData() = 0;
    virtual MissionsConfig* GetMissionsConfig() = 0;
    virtual void Initialize() = 0;
    virtual bool TryGetMissionData(MissionId id, std::shared_ptr<MissionData>& data) = 0;
    // The live mission, or none.
    virtual Mission* CurrentMission() const = 0;
};
