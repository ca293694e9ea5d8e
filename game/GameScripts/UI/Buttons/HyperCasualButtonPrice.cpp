/*
 * Compares the player's balance with an optional price and sets the interactivity from the result.
 * The comparison runs again on injection while enabled, on SetPrice, on enabling and on every
 * currency change heard in between. Listening ends on disabling, so OnEnable has to catch up on
 * what was missed.
 */
#include "game/GameScripts/UI/Buttons/HyperCasualButtonPrice.h"

#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "game/GameScripts/Services/CurrencyManager/ICurrencyManager.h"
#include "game/GameScripts/UI/AdaptivePriceView/AdaptivePriceView.h"

namespace {

const engine::Color UnaffordableColor{1, 0.4f, 0.4f, 1};

}  // namespace

void HyperCasualButtonPrice::Construct(engine::Ref<ICurrencyManager> manager) {
    // The token belongs to the old service, so it is given back before the service is replaced.
    RemoveEvents();
    currencyManager = std::move(manager);
    // A disabled button only stores the service; OnEnable subscribes and evaluates later.
    if (!IsActiveAndEnabled()) return;
    SignEvents();
    UpdateInteractivity();
}

void HyperCasualButtonPrice::SetPrice(const Price& price) {
    currentPrice = price;
    if (priceView) priceView->FillNoIcon(price);
    UpdateInteractivity();
}

void HyperCasualButtonPrice::SetText(const std::string& text) {
    if (priceView) priceView->Fill(std::vector<std::string>{text});
}

void HyperCasualButtonPrice::SubtractCurrentPrice() {
    if (!currentPrice) return;
    if (!currencyManager) {
        engine::Log::Error("The price button '{}' has no currency service to take its price from.", Name());
        return;
    }
    // The balance is not checked here; CanBeBought is the test to make beforehand.
    currencyManager->ReduceBalance(*currentPrice);
}

bool HyperCasualButtonPrice::CanBeBought() const {
    return currentPrice && currencyManager && currencyManager->GetBalance() >= *currentPrice;
}

void HyperCasualButtonPrice::UpdateInteractivity() {
    // Without a price the interactivity stays as it is, and a missing service brings no warning.
    if (!currentPrice || IsDeactivatedForced()) return;
    if (!currencyManager) {
        engine::Log::Warning("The price button '{}' has no currency service: it stays inactive.", Name());
        Deactivate();
        return;
    }
    ApplyAffordability(CanBeBought(), UnaffordableColor);
}

void HyperCasualButtonPrice::SetPriceTextColor(const engine::Color& color) {
    if (priceView) priceView->SetTextColor(color);
}

void HyperCasualButtonPrice::Down() {
    // Skipping the base call also skips StartHoldToClick, so a press on an unaffordable button
    // starts no repeated clicks.
    if (Animates()) HyperCasualButton::Down();
}

void HyperCasualButtonPrice::Up() {
    if (Animates()) HyperCasualButton::Up();
}

void HyperCasualButtonPrice::FailedUp() {
    if (Animates()) HyperCasualButton::FailedUp();
}

void HyperCasualButtonPrice::SignEvents() {
    if (!currencyManager) return;
    // Both Construct and OnEnable subscribe; dropping the old token first keeps it to one
    // subscription.
    RemoveEvents();
    engine::Ref<HyperCasualButtonPrice> self(this);
    // Which currency changed does not matter: the whole price is compared again.
    currencyChangedToken = currencyManager->OnCurrencyChanged().Subscribe([self](CurrencyId, std::uint64_t) {
        if (self) self->UpdateInteractivity();
    });
}

void HyperCasualButtonPrice::RemoveEvents() {
    if (currencyManager) currencyManager->OnCurrencyChanged().Unsubscribe(currencyChangedToken);
    currencyChangedToken = {};
}

// Replaces the base's OnEnable, hence the PlayShake. If a price is set but no service is there
// yet, the button goes inactive with a warning until Construct evaluates it again.
void HyperCasualButtonPrice::OnEnable() {
    PlayShake();
    SignEvents();
    UpdateInteractivity();
}

void HyperCasualButtonPrice::OnDisable() {
    StopShakeNow();
    RemoveEvents();
}

void HyperCasualButtonPrice::OnDestroy() {
    StopAnimations();
    RemoveEvents();
}

void HyperCasualButtonPrice::VisitFields(engine::FieldVisitor& v) {
    PurchaseButton::VisitFields(v);
    engine::Field(v, "priceView", priceView);
}

REGISTER_INJECTION(HyperCasualButtonPrice, void)
ENGINE_REGISTER_TYPE(HyperCasualButtonPrice, "HyperCasualButtonPrice", "PurchaseButton")
