/*
 * Registers the citizen's config as a child of EnemyConfig and visits inherited fields before its
 * own.
 */
#include "game/GameScripts/Characters/Configs/CitizenConfig.h"

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER_TYPE(CitizenConfig, "CitizenConfig", "EnemyConfig")

void CitizenConfig::VisitFields(engine::FieldVisitor& v) {
    EnemyConfig::VisitFields(v);
    engine::Field(v, "DelayBetweenMovement", DelayBetweenMovement);
}
