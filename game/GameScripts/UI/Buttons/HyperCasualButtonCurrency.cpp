/*
 * Keeps the button's interactivity in step with one Currency by listening to its OnChanged event.
 * SetPrice stores and shows the price, re-evaluates and subscribes anew; each later change of the
 * currency leads back to UpdateInteractivity, which compares amount and price.
 */
#include "game/GameScripts/UI/Buttons/HyperCasualButtonCurrency.h"

#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "engine/ui/TextLabel.h"
#include "game/GameScripts/Currency/Currency.h"
#include "game/GameScripts/Utilities/Extensions/TextExtensions.h"

namespace {

const engine::Color UnaffordableColor{1, 0.2f, 0.2f, 1};

}  // namespace

void HyperCasualButtonCurrency::Initialize(Currency& value, std::uint64_t price) {
    currency = &value;
    SetPrice(price);
}

void HyperCasualButtonCurrency::SetCurrency(Currency& value) {
    // Must come before the pointer changes, as the token belongs to the old currency's event.
    RemoveEvents();
    currency = &value;
    SignEvents();
}

void HyperCasualButtonCurrency::SetPrice(std::uint64_t price) {
    currentPrice = price;
    if (priceTextField) priceTextField->SetText(TextExtensions::GetNumberWithAbbreviation(price));
    UpdateInteractivity();
    RemoveEvents();
    SignEvents();
}

void HyperCasualButtonCurrency::ApplyCurrentPrice() {
    if (!currency) {
        engine::Log::Warning("The currency button '{}' has no currency to take its price from.", Name());
        return;
    }
    // The amount is not checked here; CanBeBought is the test to make beforehand.
    currency->Reduce(currentPrice);
}

// An amount equal to the price is enough: 50 covers 50. Without a currency even a price of 0 gives
// false.
bool HyperCasualButtonCurrency::CanBeBought() const { return currency && currency->Amount() >= currentPrice; }

void HyperCasualButtonCurrency::UpdateInteractivity() {
    // Checked before the missing currency, so a button with no price set neither warns nor goes
    // inactive.
    if (currentPrice == 0 || IsDeactivatedForced()) return;
    if (!currency) {
        engine::Log::Warning("The currency button '{}' has no currency: it stays inactive.", Name());
        Deactivate();
        return;
    }
    ApplyAffordability(CanBeBought(), UnaffordableColor);
}

void HyperCasualButtonCurrency::SetPriceTextColor(const engine::Color& color) {
    if (priceTextField) priceTextField->SetColor(color);
}

void HyperCasualButtonCurrency::SignEvents() {
    if (!currency) return;
    engine::Ref<HyperCasualButtonCurrency> self(this);
    // The new amount is ignored, since CanBeBought reads it from the currency again.
    changedToken = currency->OnChanged.Subscribe([self](std::uint64_t) {
        if (self) self->UpdateInteractivity();
    });
}

void HyperCasualButtonCurrency::RemoveEvents() {
    if (currency) currency->OnChanged.Unsubscribe(changedToken);
    changedToken = {};
}

// The base's OnDestroy is not called, so its StopAnimations is repeated here. The subscription
// also lasts while the button is disabled and has to end here.
void HyperCasualButtonCurrency::OnDestroy() {
    StopAnimations();
    RemoveEvents();
}

void HyperCasualButtonCurrency::VisitFields(engine::FieldVisitor& v) {
    PurchaseButton::VisitFields(v);
    engine::Field(v, "priceTextField", priceTextField);
}

ENGINE_REGISTER_TYPE(HyperCasualButtonCurrency, "HyperCasualButtonCurrency", "PurchaseButton")
