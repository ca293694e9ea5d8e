/*
 * Registers the runner's config under CitizenConfig and visits its flight speed and calming delay
 * after the inherited fields.
 */
#include "game/GameScripts/Characters/Configs/RunnerConfig.h"

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER_TYPE(RunnerConfig, "RunnerConfig", "CitizenConfig")

void RunnerConfig::VisitFields(engine::FieldVisitor& v) {
    CitizenConfig::VisitFields(v);
    engine::Field(v, "RunAwaySpeed", RunAwaySpeed);
    engine::Field(v, "RelaxDelay", RelaxDelay);
}
