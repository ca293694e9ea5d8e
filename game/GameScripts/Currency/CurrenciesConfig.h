#pragma once
// The four currencies' entries, by id, and how the game shows them.
#include "game/GameScripts/Configs/ConfigsContainerDictionary.h"
#include "game/GameScripts/Currency/CurrencyConfig.h"
#include "game/GameScripts/Currency/CurrencyId.h"

class CurrenciesConfig : public ConfigsContainerDictionary<CurrencyConfig, CurrencyId> {
public:
    // Price views leave a price's Experience out.
    bool HideExperienceInViews = true;
    // The backpack's payout at the base shows flying texts above the spy.
    bool ShowFlyingItemsOnDropAtBase = true;

    // The index of the currency's icon in the sheet of inline text sprites (<sprite=N>): the id's value. A value
    // outside the enumeration is an ArgumentOutOfRangeException naming "currencyId".
    static int GetTextSpriteIndex(CurrencyId currencyId);

    void VisitFields(engine::FieldVisitor& v) override;
};
