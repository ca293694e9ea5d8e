/*
 * Registers the recruit config under its type name and visits the base mission fields first, then
 * the character id and the two flags.
 */
#include "game/GameScripts/Missions/Configs/RecruitMissionConfig.h"

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER_TYPE(RecruitMissionConfig, "RecruitMissionConfig", "MissionConfig")

void RecruitMissionConfig::VisitFields(engine::FieldVisitor& v) {
    MissionConfig::VisitFields(v);
    engine::Field(v, "TargetCharacterId", TargetCharacterId);
    engine::Field(v, "ConsiderCurrentRecruits", ConsiderCurrentRecruits);
    engine::Field(v, "HideUIElements", HideUIElements);
}
