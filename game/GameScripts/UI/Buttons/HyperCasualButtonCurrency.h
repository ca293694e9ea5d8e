#pragma once
// A button bound to one live currency and a price in it: interactive while the currency covers the price
// (a price of 0 leaves the interactivity alone), following every change of the currency. It does not repeat
// its click while the player cannot pay. Without a currency it stays inactive.
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "game/GameScripts/UI/Buttons/PurchaseButton.h"

class Currency;

class HyperCasualButtonCurrency : public PurchaseButton {
public:
    void Initialize(Currency& currency, std::uint64_t price);
    void SetPrice(std::uint64_t price);
    void SetCurrency(Currency& currency);
    // Takes the price from the currency.
    void ApplyCurrentPrice();
    void UpdateInteractivity() override;
    bool CanBeBought() const override;
    std::uint64_t CurrentPrice() const { return currentPrice; }

    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

protected:
    bool CanHoldToClick() const override { return CanBeBought(); }
    void SetPriceTextColor(const engine::Color& color) override;

private:
    void SignEvents();
    void RemoveEvents();

    engine::Ref<engine::TextLabel> priceTextField;
    // The currency service's live currency, which lives as long as the game.
    Currency* currency = nullptr;
    std::uint64_t currentPrice = 0;
    engine::EventToken changedToken;
};
