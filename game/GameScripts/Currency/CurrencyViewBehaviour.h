#pragma once
// A currency view bound to one live currency: it takes the currency and its icon when created, shows the
// amount at once when enabled and counts up to every change while its label is shown.
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "game/GameScripts/Currency/CurrencyId.h"
#include "game/GameScripts/Currency/CurrencyView.h"
#include "game/GameScripts/Infrastructure/Services/IInjectable.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"

class Currency;
class IConfigsProvider;
class ICurrencyManager;

class CurrencyViewBehaviour : public CurrencyView, public IInjectable {
public:
    CurrencyId Id() const { return currencyId; }
    // None until Initialize.
    ::Currency* Currency() const { return currency; }
    bool IsInitialized() const { return currency != nullptr; }

    void Initialize();

    void Awake() override { Initialize(); }
    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    INJECTION_ACCESS
    void Construct(IConfigsProvider* configs, engine::Ref<ICurrencyManager> manager);

    void OnCurrencyChanged();

    CurrencyId currencyId = CurrencyId::Bills;
    IConfigsProvider* configsProvider = nullptr;
    engine::Ref<ICurrencyManager> currencyManager;
    ::Currency* currency = nullptr;
    // Ends by itself should the currency service go first.
    engine::ScopedConnection changed;
};
