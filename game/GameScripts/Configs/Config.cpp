/*
 * Exposes the config's id to field visitors and registers the type.
 */
#include "game/GameScripts/Configs/Config.h"

#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"

void Config::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "Id", Id); }

ENGINE_REGISTER_TYPE(Config, "Config", "")
