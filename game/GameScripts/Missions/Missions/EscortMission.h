#pragma once
// Bring people of a kind to the base: each one of the kind the gang delivers is a step. The home indicator
// pulses meanwhile; with HideUIElements the HUD shows only the mission bar.
#include "engine/core/Ref.h"
#include "game/GameScripts/Missions/Configs/EscortMissionConfig.h"
#include "game/GameScripts/Missions/Core/Mission.h"

class IGameFactory;
class IndicatorHome;

class EscortMission : public Mission {
public:
    explicit EscortMission(MissionConfig& missionConfig);

    EscortMissionConfig& Config() const { return config; }

protected:
    engine::Routine MissionProgress() override;
    engine::Transform* GetCurrentTarget() override;
    void UndoSetUp() override;

private:
    INJECTION_ACCESS
    void Construct(IGameFactory* factory) { gameFactory = factory; }

    EscortMissionConfig& config;
    IGameFactory* gameFactory = nullptr;
    bool hidUI = false;
    engine::Ref<IndicatorHome> forcedHome;
};
