/*
 * Visits the entry's template reference under the key "Template".
 */
#include "game/GameScripts/Indicators/IndicatorConfig.h"

void IndicatorConfig::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "Template", Template); }
