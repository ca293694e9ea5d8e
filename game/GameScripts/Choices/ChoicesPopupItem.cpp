/*
 * Binds a row to one answer: Initialize shows its text and connects the button, and a click asks
 * the owning popup to open the outcome page for that answer.
 */
#include "game/GameScripts/Choices/ChoicesPopupItem.h"

#include "engine/data/TypeRegistry.h"
#include "engine/ui/TextLabel.h"
#include "game/GameScripts/Choices/ChoicesPopup.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButton.h"

void ChoicesPopupItem::Initialize(ChoicesPopup* owner, const ChoiceConfig::Choice* answer) {
    popup = owner;
    choice = answer;
    if (description && answer) description->SetText(answer->Description);
    // A row without a button still shows its text but can't be chosen.
    if (!button) return;
    // The click handler checks the row, its popup and its answer, since it may run long after
    // Initialize.
    engine::Ref<ChoicesPopupItem> self(this);
    onClick = button->OnClickUp.Connect([self] {
        if (self && self->popup && self->choice) self->popup->ShowOutcomeGroup(*self->choice);
    });
}

void ChoicesPopupItem::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "description", description);
    engine::Field(v, "button", button);
    engine::Field(v, "isRV", isRV);
}

REGISTER_INJECTION(ChoicesPopupItem, void)
ENGINE_REGISTER_TYPE(ChoicesPopupItem, "ChoicesPopupItem", "Behaviour")
