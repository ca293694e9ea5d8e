/*
 * Registers the config under MissionConfig and visits the shared mission fields before the quest
 * id.
 */
#include "game/GameScripts/Missions/Configs/CollectQuestRewardMissionConfig.h"

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER_TYPE(CollectQuestRewardMissionConfig, "CollectQuestRewardMissionConfig", "MissionConfig")

void CollectQuestRewardMissionConfig::VisitFields(engine::FieldVisitor& v) {
    MissionConfig::VisitFields(v);
    engine::Field(v, "QuestId", QuestId);
}
