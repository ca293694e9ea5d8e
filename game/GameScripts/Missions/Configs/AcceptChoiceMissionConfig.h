#pragma once
// The config of a mission of kind AcceptChoiceMission: the choice giver spawner whose choice is accepted.
#include <string>

#include "engine/data/FieldVisitor.h"
#include "game/GameScripts/Missions/Core/MissionConfig.h"

class AcceptChoiceMissionConfig : public MissionConfig {
public:
    std::int32_t ChoiceGiverSpawnerId = 0;
    bool UseIndicator = false;

    std::string ScriptName() const override { return "AcceptChoiceMission"; }
    void VisitFields(engine::FieldVisitor& v) override;
};
