/*
 * Registers the experience config under its type name; the fields it visits are those of the base.
 */
#include "game/GameScripts/Missions/Configs/GetExperienceMissionConfig.h"

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER_TYPE(GetExperienceMissionConfig, "GetExperienceMissionConfig", "MissionConfig")

void GetExperienceMissionConfig::VisitFields(engine::FieldVisitor& v) {
    MissionConfig::VisitFields(v);
}
