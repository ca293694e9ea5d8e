/*
 * Lists the fields of a choice entry and its answers for the visitor; each answer is visited
 * through its own VisitFields, nested under "Choices".
 */
#include "game/GameScripts/Choices/ChoiceConfig.h"

void ChoiceConfig::Choice::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "Type", Type);
    engine::Field(v, "Description", Description);
    engine::Field(v, "Outcome", Outcome);
    engine::Field(v, "RewardOperations", RewardOperations);
    engine::Field(v, "IsRV", IsRV);
}

void ChoiceConfig::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "Id", Id);
    engine::Field(v, "Title", Title);
    engine::Field(v, "Countdown", Countdown);
    engine::Field(v, "Choices", Choices);
}
