/*
 * Registers the quest-progress config under its type name and visits the base mission fields, then
 * the quest id.
 */
#include "game/GameScripts/Missions/Configs/QuestProgressMissionConfig.h"

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER_TYPE(QuestProgressMissionConfig, "QuestProgressMissionConfig", "MissionConfig")

void QuestProgressMissionConfig::VisitFields(engine::FieldVisitor& v) {
    MissionConfig::VisitFields(v);
    engine::Field(v, "QuestId", QuestId);
}
