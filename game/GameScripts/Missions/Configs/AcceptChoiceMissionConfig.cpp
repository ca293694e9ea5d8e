/*
 * Registers the config under MissionConfig and visits the shared mission fields before the spawner
 * id and the indicator flag.
 */
#include "game/GameScripts/Missions/Configs/AcceptChoiceMissionConfig.h"

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER_TYPE(AcceptChoiceMissionConfig, "AcceptChoiceMissionConfig", "MissionConfig")

void AcceptChoiceMissionConfig::VisitFields(engine::FieldVisitor& v) {
    MissionConfig::VisitFields(v);
    engine::Field(v, "ChoiceGiverSpawnerId", ChoiceGiverSpawnerId);
    engine::Field(v, "UseIndicator", UseIndicator);
}
