/*
 * Registers the upgrade config under its type name and visits the base mission fields first, then
 * its two enumerations, the upgrade id and the flag.
 */
#include "game/GameScripts/Missions/Configs/UpgradeSkillMissionConfig.h"

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER_TYPE(UpgradeSkillMissionConfig, "UpgradeSkillMissionConfig", "MissionConfig")

void UpgradeSkillMissionConfig::VisitFields(engine::FieldVisitor& v) {
    MissionConfig::VisitFields(v);
    engine::Field(v, "UpgradingType", UpgradingType);
    engine::Field(v, "UpgradeId", UpgradeId);
    engine::Field(v, "Tutorial", Tutorial);
    engine::Field(v, "HideUIElements", HideUIElements);
}
