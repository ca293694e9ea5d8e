#pragma once
// The config of a mission of kind EscortMission: people of a kind delivered into the base.
#include <string>

#include "engine/data/FieldVisitor.h"
#include "game/GameScripts/Missions/Core/MissionConfig.h"
#include "game/GameScripts/Characters/Core/CharacterId.h"

class EscortMissionConfig : public MissionConfig {
public:
    ::CharacterId TargetCharacterId = ::CharacterId::Student;
    bool HideUIElements = false;

    std::string ScriptName() const override { return "EscortMission"; }
    void VisitFields(engine::FieldVisitor& v) override;
};
