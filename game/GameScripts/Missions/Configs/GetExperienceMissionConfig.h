#pragma once
// The config of a mission of kind GetExperienceMission: an amount of experience to reach: TargetSteps.
#include <string>

#include "engine/data/FieldVisitor.h"
#include "game/GameScripts/Missions/Core/MissionConfig.h"

class GetExperienceMissionConfig : public MissionConfig {
public:

    std::string ScriptName() const override { return "GetExperienceMission"; }
    void VisitFields(engine::FieldVisitor& v) override;
};
