#pragma once
// The HUD's view of each currency: the flying icons fly to its icon, and it pops when they land. Both reach
// it here, and only here: the HUD of the UI root that the run's UI factory holds, unless a lookup is stood in
// (tests stand in fixture views). Without a HUD there is no view: the flying icons then keep their template's
// attractor and nothing pops.
#include <functional>

#include "game/GameScripts/Currency/CurrencyId.h"

class CurrencyView;

class CurrencyViewLookup {
public:
    using Lookup = std::function<CurrencyView*(CurrencyId)>;

    // The view of the currency, or none.
    static CurrencyView* Get(CurrencyId currencyId);
    // Stands another lookup in; an empty one restores the HUD's.
    static void Set(Lookup lookup);
};
