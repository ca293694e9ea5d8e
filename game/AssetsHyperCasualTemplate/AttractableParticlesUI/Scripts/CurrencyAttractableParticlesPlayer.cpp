/*
 * Clones one flying-icons system per listed currency from a shared template and hands them out by
 * currency. Construct fetches the config with the icons, Start builds the systems, and
 * GetAttractableParticlesSystem finds them afterwards. Each clone is given its icon, target and
 * vibration setting while still inactive, and is switched on last.
 */
#include "game/AssetsHyperCasualTemplate/AttractableParticlesUI/Scripts/CurrencyAttractableParticlesPlayer.h"

#include <array>
#include <string>

#include "engine/data/TypeRegistry.h"
#include "engine/events/Exceptions.h"
#include "engine/events/Log.h"
#include "engine/ui/Image.h"
#include "game/AssetsHyperCasualTemplate/AttractableParticlesUI/Scripts/AttractableParticlesSystemUI.h"
#include "game/GameScripts/Currency/CurrenciesConfig.h"
#include "game/GameScripts/Currency/CurrencyView.h"
#include "game/GameScripts/Currency/CurrencyViewLookup.h"
#include "game/GameScripts/Services/AssetsProvider/AssetsProvider.h"
#include "game/GameScripts/Services/ConfigsProvider/IConfigsProvider.h"

namespace {

// Only these currencies get a system; asking for another one raises the missing-key error.
constexpr std::array<CurrencyId, 4> Currencies = {CurrencyId::Bills, CurrencyId::Intel, CurrencyId::Gems,
                                                  CurrencyId::Experience};

}  // namespace

void CurrencyAttractableParticlesPlayer::Construct(IConfigsProvider* configs) {
    // Without the config the icons still fly, with the template's picture: the UI root is not lost over it.
    try {
        // If this throws an engine exception, currenciesConfig stays null and CreateSystem hands
        // out empty icon lists.
        currenciesConfig = RequireService(configs).GetConfig<CurrenciesConfig>();
    } catch (const engine::Exception& e) {
        engine::Log::Error("The flying currency icons '{}' have no currencies config: {}", Name(), e.what());
    }
}

void CurrencyAttractableParticlesPlayer::Start() { CreateSystems(); }

void CurrencyAttractableParticlesPlayer::CreateSystems() {
    attractableParticlesSystems.clear();
    if (!attractableParticlesSystemTemplate) {
        engine::Log::Error("The flying currency icons '{}' have no system template: no currency flies.", Name());
        return;
    }
    for (CurrencyId id : Currencies) {
        // A system that could not be cloned gets no entry, so a later request for it throws
        // instead of returning null.
        if (AttractableParticlesSystemUI* system = CreateSystem(id)) attractableParticlesSystems[id] = system;
    }
}

// Expects the template to be set, which CreateSystems checks before its loop.
AttractableParticlesSystemUI* CurrencyAttractableParticlesPlayer::CreateSystem(CurrencyId currencyId) {
    auto* system = AssetsProvider::Instantiate<AttractableParticlesSystemUI>(
        attractableParticlesSystemTemplate->GetGameObject(), InjectionMethod::ObjectHierarchy, &GetTransform());
    if (!system) return nullptr;
    system->GetGameObject().SetName(attractableParticlesSystemTemplate->Name() + " " + ToString(currencyId));

    // Stays empty when there is no config or no entry. It still replaces the template's list, and
    // a flight with an empty list sets no sprite.
    std::vector<engine::AssetLink<engine::Sprite>> icons;
    if (currenciesConfig && currenciesConfig->Contains(currencyId)) {
        icons.push_back(currenciesConfig->GetConfig(currencyId).Icon);
    } else if (currenciesConfig) {
        engine::Log::Error("The currencies config has no entry for {}: its flying icons keep the template's picture.",
                           ToString(currencyId));
    }
    system->SetIcons(std::move(icons));
    // Until the HUD shows the currency, the template's own attractor stays.
    CurrencyView* view = CurrencyViewLookup::Get(currencyId);
    // A view without an icon is treated like a missing view, so the attractor is never replaced by
    // null here.
    if (view && view->Icon()) system->SetAttractor(&view->Icon()->GetTransform());
    // Overrides whatever the template says, so each currency flight asks for a light haptic when
    // it ends.
    system->SetVibrations(true);
    // The template is kept inactive so that it builds no pool of its own; the clones fly.
    system->GetGameObject().SetActive(true);
    return system;
}

AttractableParticlesSystemUI& CurrencyAttractableParticlesPlayer::GetAttractableParticlesSystem(CurrencyId currencyId) {
    auto it = attractableParticlesSystems.find(currencyId);
    // An entry whose system has since become null counts as missing, so the returned reference is
    // not made from a null one.
    if (it == attractableParticlesSystems.end() || !it->second) {
        throw engine::KeyNotFoundException("The given key '" + ToString(currencyId) +
                                           "' was not present in the dictionary.");
    }
    return *it->second;
}

// The config and the map are not visited: Construct and CreateSystems fill them at run time.
void CurrencyAttractableParticlesPlayer::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "attractableParticlesSystemTemplate", attractableParticlesSystemTemplate);
}

REGISTER_INJECTION(CurrencyAttractableParticlesPlayer, void)
ENGINE_REGISTER_TYPE(CurrencyAttractableParticlesPlayer, "CurrencyAttractableParticlesPlayer", "Behaviour")
