/*
 * Links a button's clicks while inactive to a popup. Awake subscribes to the button's event and
 * keeps the token, which OnDestroy uses to unsubscribe; without a button nothing is hooked up.
 */
#include "game/GameScripts/UI/Buttons/LockedButtonInfoShower.h"

#include "engine/data/TypeRegistry.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButton.h"
#include "game/GameScripts/UI/Common/InfoPopup.h"

void LockedButtonInfoShower::Awake() {
    if (!button) return;
    // Dropping the earlier subscription first keeps a repeated Awake from showing the popup twice
    // per click.
    button->OnClickUpInactive.Unsubscribe(inactiveClickToken);
    engine::Ref<LockedButtonInfoShower> self(this);
    inactiveClickToken = button->OnClickUpInactive.Subscribe([self] {
        if (self) self->ShowInfoPopup();
    });
}

void LockedButtonInfoShower::OnDestroy() {
    if (button) button->OnClickUpInactive.Unsubscribe(inactiveClickToken);
    inactiveClickToken = {};
}

void LockedButtonInfoShower::ShowInfoPopup() {
    // isActive is read at click time, so Activate and Deactivate need not touch the subscription.
    if (isActive && infoPopup) infoPopup->Show();
}

void LockedButtonInfoShower::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "infoPopup", infoPopup);
    engine::Field(v, "button", button);
    engine::Field(v, "isActive", isActive);
}

ENGINE_REGISTER_TYPE(LockedButtonInfoShower, "LockedButtonInfoShower", "Behaviour")
