/*
 * Ties a button's click to the upgrades popup: Awake subscribes, OnClick looks the popup up and
 * shows it, and OnDestroy unsubscribes with the stored token.
 */
#include "game/GameScripts/PlayerUpgrades/PlayerUpgradesButtonClickHandler.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "game/GameScripts/PlayerUpgrades/PlayerUpgradesPopup.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButton.h"
#include "game/GameScripts/UI/UI.h"

void PlayerUpgradesButtonClickHandler::Awake() {
    button = engine::Ref<HyperCasualButton>(GetComponent<HyperCasualButton>());
    if (!button) {
        engine::Log::Warning("The upgrades button handler '{}' has no button on its object.", Name());
        return;
    }
    // The callback is stored in the button's event, so it holds a handle and does nothing once
    // this behaviour is gone.
    engine::Ref<PlayerUpgradesButtonClickHandler> self(this);
    clickToken = button->OnClickUp.Subscribe([self] {
        if (self) self->OnClick();
    });
}

void PlayerUpgradesButtonClickHandler::OnClick() {
    ::UI* ui = RequireService(uiFactory).UI();
    PlayerUpgradesPopup* popup = ui ? ui->PlayerUpgradesPopup() : nullptr;
    // The popup is looked up at each click, so one missing now is only logged and a later click
    // can still succeed.
    if (!popup) {
        engine::Log::Error("The upgrades button '{}' found no upgrades popup in the UI root.", Name());
        return;
    }
    popup->Show();
}

void PlayerUpgradesButtonClickHandler::OnDestroy() {
    // The button is empty if Awake found none, or may already be destroyed.
    if (button) button->OnClickUp.Unsubscribe(clickToken);
    clickToken = {};
}

REGISTER_INJECTION(PlayerUpgradesButtonClickHandler, void)
ENGINE_REGISTER_TYPE(PlayerUpgradesButtonClickHandler, "PlayerUpgradesButtonClickHandler", "Behaviour")
