/*
 * Adds a quest, an indicator flag and a tutorial type to the shared mission fields, and names its
 * mission kind through ScriptName.
 */
#pragma once
// The config of a mission of kind AcceptQuestMission: the quest to accept.
#include <cstdint>
#include <string>

#include "engine/data/FieldVisitor.h"
#include "game/GameScripts/Missions/Core/MissionConfig.h"
#include "game/GameScripts/Quests/QuestId.h"

class AcceptQuestMissionConfig : public MissionConfig {
public:
    enum class TutorialType : std::int32_t { None = 0, Forced = 1 };
    ::QuestId QuestId = ::QuestId::FirstRecruits;
    bool UseIndicator = false;
    TutorialType Tutorial = TutorialType::None;

    std::string ScriptName() const override { return "AcceptQuestMission"; }
    void VisitFields(engine::FieldVisitor& v) override;
};

// The range covers None and Forced, 0 to 1; a new tutorial type has to widen it.
template <>
struct engine::EnumTraits<AcceptQuestMissionConfig::TutorialType> : engine::EnumRange<0, 1> {};
