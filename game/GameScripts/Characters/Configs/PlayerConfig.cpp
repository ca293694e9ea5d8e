/*
 * Registers the spy's config directly under CharacterConfig, so it has none of the EnemyConfig
 * fields, and visits the camouflage values after the inherited ones.
 */
#include "game/GameScripts/Characters/Configs/PlayerConfig.h"

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER_TYPE(PlayerConfig, "PlayerConfig", "CharacterConfig")

void PlayerConfig::VisitFields(engine::FieldVisitor& v) {
    CharacterConfig::VisitFields(v);
    engine::Field(v, "CamouflageInitialDuration", CamouflageInitialDuration);
    engine::Field(v, "CamouflageInitialRecovery", CamouflageInitialRecovery);
    engine::Field(v, "CamouflageDisguiseStrengthMultiplier", CamouflageDisguiseStrengthMultiplier);
}
