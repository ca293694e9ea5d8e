/*
 * Registers the guard's config under CitizenConfig and visits the arrest duration after the
 * inherited fields.
 */
#include "game/GameScripts/Characters/Configs/GuardConfig.h"

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER_TYPE(GuardConfig, "GuardConfig", "CitizenConfig")

void GuardConfig::VisitFields(engine::FieldVisitor& v) {
    CitizenConfig::VisitFields(v);
    engine::Field(v, "ArrestingDuration", ArrestingDuration);
}
