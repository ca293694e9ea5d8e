#pragma once
// The config of a mission of kind CollectQuestRewardMission: the quest whose reward is collected.
#include <string>

#include "engine/data/FieldVisitor.h"
#include "game/GameScripts/Missions/Core/MissionConfig.h"
#include "game/GameScripts/Quests/QuestId.h"

class CollectQuestRewardMissionConfig : public MissionConfig {
public:
    ::QuestId QuestId = ::QuestId::FirstRecruits;

    std::string ScriptName() const override { return "CollectQuestRewardMission"; }
    void VisitFields(engine::FieldVisitor& v) override;
};
