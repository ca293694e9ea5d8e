/*
 * Registers the common mission config with no base name and visits the four fields that the kinds'
 * configs share.
 */
#include "game/GameScripts/Missions/Core/MissionConfig.h"

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER_TYPE(MissionConfig, "MissionConfig", "")

void MissionConfig::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "Id", Id);
    engine::Field(v, "Icon", Icon);
    engine::Field(v, "Description", Description);
    engine::Field(v, "TargetSteps", TargetSteps);
}
