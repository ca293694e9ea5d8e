#pragma once
// A button bound to a price in the player's currencies: interactive while the balance covers it (unless forced
// off), following every change of any currency while enabled; its price view shows the price with inline
// sprites, white when affordable and red otherwise. Press and release animate only while it can be bought.
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "game/GameScripts/Common/Price.h"
#include "game/GameScripts/Infrastructure/Services/IInjectable.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"
#include "game/GameScripts/UI/Buttons/PurchaseButton.h"

class AdaptivePriceView;
class ICurrencyManager;

class HyperCasualButtonPrice : public PurchaseButton, public IInjectable {
public:
    using HyperCasualButton::SetText;

    void SetPrice(const Price& price);
    // One plain text item in the price view instead of a price.
    void SetText(const std::string& text);
    // Takes the price from the player's balance.
    void SubtractCurrentPrice();
    void UpdateInteractivity() override;
    bool CanBeBought() const override;
    bool IsPriceSet() const { return currentPrice.has_value(); }
    // None until a price is set.
    const Price* CurrentPrice() const { return currentPrice ? &*currentPrice : nullptr; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void Down() override;
    void Up() override;
    void FailedUp() override;
    void SetPriceTextColor(const engine::Color& color) override;

private:
    INJECTION_ACCESS
    // An injection after the button was enabled (a scene's objects, a repeated pass) listens from then on.
    void Construct(engine::Ref<ICurrencyManager> manager);

    bool Animates() const { return !IsDeactivatedForced() && CanBeBought(); }
    void SignEvents();
    void RemoveEvents();

    engine::Ref<AdaptivePriceView> priceView;
    engine::Ref<ICurrencyManager> currencyManager;
    std::optional<Price> currentPrice;
    engine::EventToken currencyChangedToken;
};
