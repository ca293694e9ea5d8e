/*
 * Registers the shared config of recruitable kinds under CharacterConfig; each kind's VisitFields
 * chains up through this one, so base fields are visited first.
 */
#include "game/GameScripts/Characters/Configs/EnemyConfig.h"

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER_TYPE(EnemyConfig, "EnemyConfig", "CharacterConfig")

void EnemyConfig::VisitFields(engine::FieldVisitor& v) {
    CharacterConfig::VisitFields(v);
    engine::Field(v, "MoveSpeed", MoveSpeed);
    engine::Field(v, "Reward", Reward);
    engine::Field(v, "Weight", Weight);
    engine::Field(v, "RecruitingDuration", RecruitingDuration);
}
