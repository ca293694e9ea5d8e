#pragma once
// The config of a mission of kind RecruitMission: people of a kind to recruit.
#include <string>

#include "engine/data/FieldVisitor.h"
#include "game/GameScripts/Missions/Core/MissionConfig.h"
#include "game/GameScripts/Characters/Core/CharacterId.h"

class RecruitMissionConfig : public MissionConfig {
public:
    ::CharacterId TargetCharacterId = ::CharacterId::Student;
    bool ConsiderCurrentRecruits = false;
    bool HideUIElements = false;

    std::string ScriptName() const override { return "RecruitMission"; }
    void VisitFields(engine::FieldVisitor& v) override;
};
