#pragma once
// Recruit people of a kind: each recruit of the kind is a step. With ConsiderCurrentRecruits the people of the
// kind already in the saved backpack count from the start; with HideUIElements the HUD shows only the mission
// bar and the home indicator hides until the mission ends.
#include "engine/core/Ref.h"
#include "game/GameScripts/Missions/Configs/RecruitMissionConfig.h"
#include "game/GameScripts/Missions/Core/Mission.h"

class IGameFactory;
class IPlayerProgressManager;
class IndicatorHome;

class RecruitMission : public Mission {
public:
    explicit RecruitMission(MissionConfig& missionConfig);

    RecruitMissionConfig& Config() const { return config; }

protected:
    engine::Routine MissionProgress() override;
    engine::Transform* GetCurrentTarget() override;
    void UndoSetUp() override;

private:
    INJECTION_ACCESS
    void Construct(IGameFactory* factory, IPlayerProgressManager* progress);

    RecruitMissionConfig& config;
    IGameFactory* gameFactory = nullptr;
    IPlayerProgressManager* playerProgressManager = nullptr;
    // Set while this mission keeps the HUD and the home indicator hidden.
    bool hidUI = false;
    engine::Ref<IndicatorHome> hiddenHome;
};
