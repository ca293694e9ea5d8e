/*
 * Registers the escort config under its type name and visits the base mission fields before its
 * own two.
 */
#include "game/GameScripts/Missions/Configs/EscortMissionConfig.h"

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER_TYPE(EscortMissionConfig, "EscortMissionConfig", "MissionConfig")

void EscortMissionConfig::VisitFields(engine::FieldVisitor& v) {
    MissionConfig::VisitFields(v);
    engine::Field(v, "TargetCharacterId", TargetCharacterId);
    engine::Field(v, "HideUIElements", HideUIElements);
}
