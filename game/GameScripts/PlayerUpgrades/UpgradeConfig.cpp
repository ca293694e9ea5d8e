/*
 * Hands each field of an upgrade entry to the engine's visitor under its name, so that a new field
 * needs a line here too.
 */
#include "game/GameScripts/PlayerUpgrades/UpgradeConfig.h"

void UpgradeConfig::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "Id", Id);
    engine::Field(v, "Icon", Icon);
    engine::Field(v, "Title", Title);
    engine::Field(v, "Description", Description);
    engine::Field(v, "Price", Price);
    engine::Field(v, "Value", Value);
    engine::Field(v, "UseFakeVisualValueMultiplier", UseFakeVisualValueMultiplier);
    engine::Field(v, "FakeVisualValueMultiplier", FakeVisualValueMultiplier);
}
