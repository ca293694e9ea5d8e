/*
 * Binds the view to one live currency. Construct stores the injected services and must run before
 * Initialize, which requires both to find the currency and its icon. The subscription then lasts
 * from OnEnable to OnDisable.
 */
#include "game/GameScripts/Currency/CurrencyViewBehaviour.h"

#include "engine/data/TypeRegistry.h"
#include "game/GameScripts/Currency/CurrenciesConfig.h"
#include "game/GameScripts/Services/ConfigsProvider/IConfigsProvider.h"
#include "game/GameScripts/Services/CurrencyManager/ICurrencyManager.h"

void CurrencyViewBehaviour::Construct(IConfigsProvider* configs, engine::Ref<ICurrencyManager> manager) {
    configsProvider = configs;
    currencyManager = std::move(manager);
}

void CurrencyViewBehaviour::Initialize() {
    currency = &RequireService(currencyManager).GetCurrency(currencyId);
    SetIcon(RequireService(configsProvider).GetConfig<CurrenciesConfig>()->GetConfig(currencyId).Icon.Get());
}

void CurrencyViewBehaviour::OnEnable() {
    if (!currency) return;
    changed = currency->OnChanged.Connect([this](std::uint64_t) { OnCurrencyChanged(); });
    // Catches up with changes made while the view was disabled and not subscribed.
    SetText(currency->Amount());
}

void CurrencyViewBehaviour::OnDisable() { changed.Disconnect(); }

// The event's value is ignored and the amount read from the currency, because that value is a
// difference after Add but the new total after Set.
void CurrencyViewBehaviour::OnCurrencyChanged() {
    if (IsLabelShown())
        SetTextAnimated(currency->Amount());
    else
        SetText(currency->Amount());
}

void CurrencyViewBehaviour::VisitFields(engine::FieldVisitor& v) {
    CurrencyView::VisitFields(v);
    engine::Field(v, "currencyId", currencyId);
}

REGISTER_INJECTION(CurrencyViewBehaviour, void)
ENGINE_REGISTER_TYPE(CurrencyViewBehaviour, "CurrencyViewBehaviour", "CurrencyView")
