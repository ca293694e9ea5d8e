#pragma once
// The currency service: owns the player's four live currencies.
#include "game/GameScripts/Currency/Currency.h"
#include "game/GameScripts/Currency/CurrencyId.h"
#include "game/GameScripts/Infrastructure/Services/IService.h"

class ICurrencyManager : public IService {
public:
    virtual ~ICurrencyManager() = default;

    // The live currency; an id it does not hold is a KeyNotFoundException naming "id".
    virtual Currency& GetCurrency(CurrencyId id) = 0;
    // The live currency, or false and null.
    virtual bool TryGetCurrency(CurrencyId id, Currency*& currency) = 0;
};
