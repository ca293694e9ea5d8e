/*
 * Registers the fighter's config under CitizenConfig and visits the inherited fields first, then
 * the three that govern its attack.
 */
#include "game/GameScripts/Characters/Configs/FighterConfig.h"

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER_TYPE(FighterConfig, "FighterConfig", "CitizenConfig")

void FighterConfig::VisitFields(engine::FieldVisitor& v) {
    CitizenConfig::VisitFields(v);
    engine::Field(v, "ChaseSpeed", ChaseSpeed);
    engine::Field(v, "Damage", Damage);
    engine::Field(v, "DamageInterval", DamageInterval);
}
