#include "game/GameScripts/Currency/CurrencyViewLookup.h"

#include <utility>

namespace {

CurrencyViewLookup::Lookup& StoodIn() {
    static CurrencyViewLookup::Lookup lookup;
    return lookup;
}

}  // namespace

CurrencyView* CurrencyViewLookup::Get(CurrencyId currencyId) {
    if (StoodIn()) return StoodIn()(currencyId);
    return nullptr;
}

void CurrencyViewLookup::Set(Lookup lookup) { StoodIn() = std::move(lookup); }
