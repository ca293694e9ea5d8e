#pragma once
// The currency service: owns the player's four live currencies, keeps the saved record up to date with them and
// tells its listeners of every change.
#include <cstdint>

#include "engine/events/Event.h"
#include "engine/math/Vector3.h"
#include "game/GameScripts/Common/Price.h"
#include "game/GameScripts/Common/PriceOperations.h"
#include "game/GameScripts/Currency/Currency.h"
#include "game/GameScripts/Currency/CurrencyId.h"
#include "game/GameScripts/Infrastructure/Services/IService.h"
#include "game/GameScripts/PlayerUpgrades/UpgradeId.h"

class ICurrencyManager : public IService {
public:
    virtual ~ICurrencyManager() = default;

    // Builds the four currencies from the saved record.
    virtual void Initialize() = 0;
    // The live currency; an id it does not hold is an ArgumentOutOfRangeException naming "id".
    virtual Currency& GetCurrency(CurrencyId id) = 0;
    // Every entry of the reward, in its order, credited at once and shown as icons flying from the position.
    virtual void ClaimReward(const Price& reward, const engine::Vector3& particlesFromWorldPosition) = 0;
    // A new price of copies of the four currencies; changing it changes nothing live.
    virtual Price GetBalance() = 0;
    // Raised after the record holds the new amount: the currency and the change.
    virtual engine::Event<CurrencyId, std::uint64_t>& OnCurrencyChanged() = 0;
    // Each entry reduced, stopping at 0.
    virtual void ReduceBalance(const Price& price) = 0;
    virtual bool CanBuyAnyUpgrade() = 0;
    // Whether the balance covers the price of leaving the upgrade's saved level (at the last level, the last
    // rule's price).
    virtual bool CanBuyUpgrade(UpgradeId upgradeId) = 0;
    // The live currency, or false and null.
    virtual bool TryGetCurrency(CurrencyId id, Currency*& currency) = 0;
    // In list order, each operation's amount worked out when its turn comes.
    virtual void ApplyOperations(PriceOperations& priceOperations) = 0;
    // Adds fly from the position; subtractions are at once; multiplying and dividing are not supported. The whole
    // list is checked before any operation is applied.
    virtual void ApplyOperations(PriceOperations& priceOperations, const engine::Vector3& fromWorldPosition) = 0;
};
