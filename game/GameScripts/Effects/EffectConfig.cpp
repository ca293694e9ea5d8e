/*
 * Exposes the template and the prewarm flag under their data keys.
 */
#include "game/GameScripts/Effects/EffectConfig.h"

void EffectConfig::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "Template", Template);
    engine::Field(v, "Prewarm", Prewarm);
}
