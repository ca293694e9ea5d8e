/*
 * Turns the result of an affordability check into button state, price colour and event, and keeps
 * a flag for forced deactivation.
 */
#include "game/GameScripts/UI/Buttons/PurchaseButton.h"

#include "engine/data/TypeRegistry.h"

void PurchaseButton::DeactivateForced() {
    isDeactivatedForced = true;
    Deactivate();
}

void PurchaseButton::RemoveForcedDeactivation() {
    // The flag is cleared first, so that the UpdateInteractivity override already sees the button
    // as no longer forced off.
    isDeactivatedForced = false;
    UpdateInteractivity();
}

// Does not read isDeactivatedForced; an override that respects it has to check it before calling.
void PurchaseButton::ApplyAffordability(bool affordable, const engine::Color& unaffordableColor) {
    if (!affordable) {
        SetPriceTextColor(unaffordableColor);
        Deactivate();
        return;
    }
    Activate();
    SetPriceTextColor(engine::Color::White);
    OnBecameActive.Raise();
}

ENGINE_REGISTER_TYPE(PurchaseButton, "PurchaseButton", "HyperCasualButton")
