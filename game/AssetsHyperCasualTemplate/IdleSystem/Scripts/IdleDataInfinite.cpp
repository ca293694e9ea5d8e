/*
 * Adds the two value parameters to the inherited price fields; 5 with an increment of 2 gives 11
 * at level 3.
 */
#include "game/AssetsHyperCasualTemplate/IdleSystem/Scripts/IdleDataInfinite.h"

#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"

void IdleDataInfinite::VisitFields(engine::FieldVisitor& v) {
    IdleData::VisitFields(v);
    engine::Field(v, "initialValue", initialValue);
    engine::Field(v, "valueIncrement", valueIncrement);
}

ENGINE_REGISTER_TYPE(IdleDataInfinite, "IdleDataInfinite", "IdleData")
