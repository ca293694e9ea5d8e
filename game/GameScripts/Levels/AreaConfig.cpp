/*
 * Exposes a region entry's single field, its id, to field visitors.
 */
#include "game/GameScripts/Levels/AreaConfig.h"

void AreaConfig::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "Id", Id); }
