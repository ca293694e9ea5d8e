#pragma once
// What the price and currency buttons share: they are interactive exactly while the player can pay (unless
// forced off), tint their price texts by it, and say so each time a check finds the price affordable.
#include "engine/events/Event.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButton.h"

class PurchaseButton : public HyperCasualButton {
public:
    // Raised on every check that finds the price affordable.
    engine::Event<> OnBecameActive;

    virtual void UpdateInteractivity() = 0;
    virtual void RemoveForcedDeactivation();
    virtual void DeactivateForced();
    bool IsDeactivatedForced() const { return isDeactivatedForced; }
    virtual bool CanBeBought() const = 0;

protected:
    PurchaseButton() = default;
    // Affordable: active, texts white, OnBecameActive; otherwise texts in the unaffordable colour, inactive.
    void ApplyAffordability(bool affordable, const engine::Color& unaffordableColor);
    virtual void SetPriceTextColor(const engine::Color& color) = 0;

private:
    bool isDeactivatedForced = false;
};
