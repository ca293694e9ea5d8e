/*
 * Hands the quest's own target fields to the engine's visitor after those of the base config, and
 * registers the type under its name.
 */
#include "game/GameScripts/Quests/CatchCharacterQuestConfig.h"

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER_TYPE(CatchCharacterQuestConfig, "CatchCharacterQuestConfig", "QuestConfig")

void CatchCharacterQuestConfig::VisitFields(engine::FieldVisitor& v) {
    QuestConfig::VisitFields(v);
    engine::Field(v, "TargetCharacterId", TargetCharacterId);
    engine::Field(v, "TargetSpawnPointType", TargetSpawnPointType);
    engine::Field(v, "TargetSpawnPointId", TargetSpawnPointId);
}
