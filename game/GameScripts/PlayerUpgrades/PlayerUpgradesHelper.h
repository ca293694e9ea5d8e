#pragma once
// Answers questions about the upgrades from the upgrades config and the saved upgrade levels. Every upgrade
// must have an entry in the config: an id without one is the config's missing-key error.
#include <cstdint>
#include <memory>

#include "game/GameScripts/Common/Price.h"
#include "game/GameScripts/Infrastructure/Common/PlayerProgress.h"
#include "game/GameScripts/Infrastructure/Services/IService.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"
#include "game/GameScripts/PlayerUpgrades/PlayerUpgradesConfig.h"

class IConfigsProvider;
class IPlayerProgressManager;

class PlayerUpgradesHelper : public IService {
public:
    virtual ~PlayerUpgradesHelper() = default;

    // Takes the upgrades config and the record's upgrade levels; the configs must be loaded. Until it ran,
    // every question but the price of all upgrades is an InvalidOperationException.
    void Initialize();

    float GetUpgradeValueAtLevel(UpgradeId id, std::int32_t level);
    float GetUpgradeCurrentValue(UpgradeId id);
    // The saved level, which callers may subscribe to; none when the record has no entry for the id.
    std::shared_ptr<ReactiveInt> GetUpgradeLevel(UpgradeId id);
    std::int32_t GetUpgradeMaxLevel(UpgradeId id);
    // The first level from 1 whose value reaches the target; the last level when none does.
    std::int32_t GetUpgradeLevelByValue(UpgradeId id, float targetValue);
    // The price of leaving the saved level, or the given one.
    Price GetUpgradePrice(UpgradeId id);
    Price GetUpgradePrice(UpgradeId id, std::int32_t level);
    // The sum, over every upgrade of the config in its order, of its price at its current level; empty before
    // Initialize (there is nothing to buy yet).
    virtual Price GetPriceNeededToBuyAllCurrentUpgrades();

    std::int32_t GetAllUpgradesLevel();
    float GetAllUpgradesAverageLevel();
    std::int32_t GetAllBoughtUpgradesLevel();
    float GetAllBoughtUpgradesAverageLevel();

private:
    INJECTION_ACCESS
    void Construct(IConfigsProvider* configs, IPlayerProgressManager* progressManager);

    UpgradeConfig& Config(UpgradeId id, const char* operation);
    ::PlayerProgress::PlayerUpgradesData& Levels(const char* operation);
    std::int32_t SavedLevel(UpgradeId id, const char* operation);

    IConfigsProvider* configsProvider = nullptr;
    IPlayerProgressManager* playerProgressManager = nullptr;
    PlayerUpgradesConfig* upgradesConfig = nullptr;
    std::shared_ptr<::PlayerProgress::PlayerUpgradesData> upgradesData;
};
