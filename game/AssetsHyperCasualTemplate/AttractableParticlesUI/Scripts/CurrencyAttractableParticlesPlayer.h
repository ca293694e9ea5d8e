#pragma once
// Sits in the UI root and owns one flying-icons system per currency, cloned from its template at its first
// frame. Each shows its currency's icon and flies into the icon of that currency's HUD view; while the HUD has
// no such view, into its template's attractor.
#include <map>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/GameScripts/Currency/CurrencyId.h"
#include "game/GameScripts/Infrastructure/Services/IInjectable.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"

class AttractableParticlesSystemUI;
class CurrenciesConfig;
class IConfigsProvider;

class CurrencyAttractableParticlesPlayer : public engine::Behaviour, public IInjectable {
public:
    // The system of the currency; a currency without one (before the first frame) raises the missing-key error.
    AttractableParticlesSystemUI& GetAttractableParticlesSystem(CurrencyId currencyId);

    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    INJECTION_ACCESS
    void Construct(IConfigsProvider* configs);

    void CreateSystems();
    AttractableParticlesSystemUI* CreateSystem(CurrencyId currencyId);

    engine::Ref<AttractableParticlesSystemUI> attractableParticlesSystemTemplate;
    CurrenciesConfig* currenciesConfig = nullptr;
    std::map<CurrencyId, engine::Ref<AttractableParticlesSystemUI>> attractableParticlesSystems;
};
