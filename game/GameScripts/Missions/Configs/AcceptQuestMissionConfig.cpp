/*
 * Registers the config under MissionConfig and visits the shared mission fields before the quest,
 * the indicator flag and the tutorial type.
 */
#include "game/GameScripts/Missions/Configs/AcceptQuestMissionConfig.h"

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER_TYPE(AcceptQuestMissionConfig, "AcceptQuestMissionConfig", "MissionConfig")

void AcceptQuestMissionConfig::VisitFields(engine::FieldVisitor& v) {
    MissionConfig::VisitFields(v);
    engine::Field(v, "QuestId", QuestId);
    engine::Field(v, "UseIndicator", UseIndicator);
    engine::Field(v, "Tutorial", Tutorial);
}
