#pragma once
// Answer a choice giver's event. Any giver's OK ends a run, without saving steps: the chain starts the mission
// again, and that run completes at once when the mission's giver is away behind its countdown (else it waits for
// another answer). A giver the city does not have completes the mission at once (logged).
#include "game/GameScripts/Missions/Configs/AcceptChoiceMissionConfig.h"
#include "game/GameScripts/Missions/Core/Mission.h"
#include "game/GameScripts/Missions/Missions/MissionIndicator.h"

class ChoiceGiverSpawner;
class IGameFactory;
class IndicatorToChoice;

class AcceptChoiceMission : public Mission {
public:
    explicit AcceptChoiceMission(MissionConfig& missionConfig);
    AcceptChoiceMissionConfig& Config() const { return config; }

protected:
    engine::Routine MissionProgress() override;
    engine::Transform* GetCurrentTarget() override;
    void UndoSetUp() override;

private:
    INJECTION_ACCESS
    void Construct(IIndicatorsProvider* indicators, IGameFactory* factory);

    ChoiceGiverSpawner* Spawner() const;

    AcceptChoiceMissionConfig& config;
    IIndicatorsProvider* indicatorsProvider = nullptr;
    IGameFactory* gameFactory = nullptr;
    MissionIndicator<IndicatorToChoice> indicator;
};
