/*
 * Checks a currency id against the enumeration before using it as a sprite index, and visits the
 * two display flags ahead of the entries held by the base class.
 */
#include "game/GameScripts/Currency/CurrenciesConfig.h"

#include "engine/data/TypeRegistry.h"

int CurrenciesConfig::GetTextSpriteIndex(CurrencyId currencyId) {
    const int value = static_cast<int>(currencyId);
    // The bounds are the first and last enumerators, so a currency added after Experience throws
    // here until the upper bound moves.
    if (value < static_cast<int>(CurrencyId::Bills) || value > static_cast<int>(CurrencyId::Experience)) {
        throw engine::ArgumentOutOfRangeException("currencyId", std::to_string(value));
    }
    return value;
}

void CurrenciesConfig::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "HideExperienceInViews", HideExperienceInViews);
    engine::Field(v, "ShowFlyingItemsOnDropAtBase", ShowFlyingItemsOnDropAtBase);
    ConfigsContainerDictionary::VisitFields(v);
}

ENGINE_REGISTER_TYPE(CurrenciesConfig, "CurrenciesConfig", "")
