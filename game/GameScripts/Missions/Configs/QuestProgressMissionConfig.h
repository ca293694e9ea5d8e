#pragma once
// The config of a mission of kind QuestProgressMission: the quest to progress to completion.
#include <string>

#include "engine/data/FieldVisitor.h"
#include "game/GameScripts/Missions/Core/MissionConfig.h"
#include "game/GameScripts/Quests/QuestId.h"

class QuestProgressMissionConfig : public MissionConfig {
public:
    ::QuestId QuestId = ::QuestId::FirstRecruits;

    std::string ScriptName() const override { return "QuestProgressMission"; }
    void VisitFields(engine::FieldVisitor& v) override;
};
