#pragma once
// Reach an amount of experience: the mission's steps are the experience owned, counted up by every increase
// (spending experience lowers nothing).
#include "engine/core/Ref.h"
#include "game/GameScripts/Missions/Configs/GetExperienceMissionConfig.h"
#include "game/GameScripts/Missions/Core/Mission.h"

class ICurrencyManager;

class GetExperienceMission : public Mission {
public:
    explicit GetExperienceMission(MissionConfig& missionConfig);

    GetExperienceMissionConfig& Config() const { return config; }

protected:
    engine::Routine MissionProgress() override;
    engine::Transform* GetCurrentTarget() override { return nullptr; }

private:
    INJECTION_ACCESS
    void Construct(engine::Ref<ICurrencyManager> currencies) { currencyManager = currencies; }

    GetExperienceMissionConfig& config;
    engine::Ref<ICurrencyManager> currencyManager;
};
