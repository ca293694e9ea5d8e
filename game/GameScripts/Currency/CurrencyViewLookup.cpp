/*
 * Finds a currency's view through the stood-in lookup if there is one, otherwise by walking from
 * the services to the UI factory, its root and the HUD. A missing link on that walk gives null.
 */
#include "game/GameScripts/Currency/CurrencyViewLookup.h"

#include <utility>

#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"
#include "game/GameScripts/UI/UI.h"
#include "game/GameScripts/UI/Windows/HUD.h"

namespace {

// A function-local static is built on first use, so Set can be called at any point of start-up.
CurrencyViewLookup::Lookup& StoodIn() {
    static CurrencyViewLookup::Lookup lookup;
    return lookup;
}

}  // namespace

CurrencyView* CurrencyViewLookup::Get(CurrencyId currencyId) {
    if (StoodIn()) return StoodIn()(currencyId);
    ServicesLocator* locator = ServicesLocator::Instance();
    if (!locator) return nullptr;
    for (IService* service : locator->Services()) {
        // The first UI factory decides the result; no later service is tried, even when it has no
        // HUD.
        if (auto* factory = dynamic_cast<IUIFactory*>(service)) {
            ::UI* root = factory->UI();
            ::HUD* hud = root ? root->HUD() : nullptr;
            return hud ? hud->GetCurrencyView(currencyId) : nullptr;
        }
    }
    return nullptr;
}

void CurrencyViewLookup::Set(Lookup lookup) { StoodIn() = std::move(lookup); }
