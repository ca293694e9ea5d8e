/*
 * Answers questions about upgrades by joining two sources: the config, which gives values, prices
 * and top levels, and the saved record, which gives the current levels. Initialize must run first,
 * after Construct has supplied both services. Most queries then go through Config, Levels or
 * SavedLevel, which throw with the name of the calling operation when their source is missing. The
 * end of the file adds the saved levels to the run summary.
 */
#include "game/GameScripts/PlayerUpgrades/PlayerUpgradesHelper.h"

#include <string>

#include "engine/events/Exceptions.h"
#include "game/GameScripts/Infrastructure/Reporting/RunSummary.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Services/ConfigsProvider/IConfigsProvider.h"
#include "game/GameScripts/Services/PlayerProgressManager/IPlayerProgressManager.h"

void PlayerUpgradesHelper::Construct(IConfigsProvider* configs, IPlayerProgressManager* progressManager) {
    configsProvider = configs;
    playerProgressManager = progressManager;
}

void PlayerUpgradesHelper::Initialize() {
    if (!configsProvider || !playerProgressManager) {
        // Names one missing service only: if both are missing, the message speaks of
        // IConfigsProvider.
        throw engine::NullReferenceException(std::string("PlayerUpgradesHelper::Initialize: no ") +
                                             (configsProvider ? "IPlayerProgressManager" : "IConfigsProvider") +
                                             " was given.");
    }
    upgradesConfig = configsProvider->GetConfig<PlayerUpgradesConfig>();
    upgradesData = playerProgressManager->PlayerProgress().PlayerUpgrades;
}

// The operation is the public method's name and serves only the error text, so keep it in step
// when a method is renamed.
UpgradeConfig& PlayerUpgradesHelper::Config(UpgradeId id, const char* operation) {
    if (!upgradesConfig) {
        throw engine::InvalidOperationException(std::string("PlayerUpgradesHelper::") + operation +
                                                ": Initialize has not run, there is no upgrades config.");
    }
    return upgradesConfig->GetConfig(id);
}

PlayerProgress::PlayerUpgradesData& PlayerUpgradesHelper::Levels(const char* operation) {
    if (!upgradesData) {
        throw engine::InvalidOperationException(std::string("PlayerUpgradesHelper::") + operation +
                                                ": Initialize has not run, there are no saved upgrade levels.");
    }
    return *upgradesData;
}

// For callers that need a number: a missing level throws here, whereas the public GetUpgradeLevel
// passes the lookup's result on and leaves the null check to its caller.
std::int32_t PlayerUpgradesHelper::SavedLevel(UpgradeId id, const char* operation) {
    std::shared_ptr<ReactiveInt> level = Levels(operation).GetUpgradeLevel(id);
    if (!level) {
        throw engine::KeyNotFoundException(std::string("PlayerUpgradesHelper::") + operation +
                                           ": the saved record has no level for the upgrade " + ToString(id) + ".");
    }
    return level->Value();
}

float PlayerUpgradesHelper::GetUpgradeValueAtLevel(UpgradeId id, std::int32_t level) {
    return Config(id, "GetUpgradeValueAtLevel").Value.Evaluate(level);
}

float PlayerUpgradesHelper::GetUpgradeCurrentValue(UpgradeId id) {
    return GetUpgradeValueAtLevel(id, SavedLevel(id, "GetUpgradeCurrentValue"));
}

std::shared_ptr<ReactiveInt> PlayerUpgradesHelper::GetUpgradeLevel(UpgradeId id) {
    return Levels("GetUpgradeLevel").GetUpgradeLevel(id);
}

std::int32_t PlayerUpgradesHelper::GetUpgradeMaxLevel(UpgradeId id) {
    return Config(id, "GetUpgradeMaxLevel").Value.MaxLevel;
}

// Tries the levels upward from 1 and returns the first whose value reaches the target. If levels 1
// to 3 give 1.0, 1.5 and 2.0, a target of 1.2 gives level 2. A target of 5.0 is out of reach and
// gives the top level, 3, so the result does not prove that the target is met.
std::int32_t PlayerUpgradesHelper::GetUpgradeLevelByValue(UpgradeId id, float targetValue) {
    const RulesValueFloat& value = Config(id, "GetUpgradeLevelByValue").Value;
    for (std::int32_t level = 1; level <= value.MaxLevel; ++level) {
        if (value.Evaluate(level) >= targetValue) return level;
    }
    return value.MaxLevel;
}

// Prices the upgrade at its saved level; the overload below takes any level and does not need the
// saved record.
Price PlayerUpgradesHelper::GetUpgradePrice(UpgradeId id) { return GetUpgradePrice(id, SavedLevel(id, "GetUpgradePrice")); }

Price PlayerUpgradesHelper::GetUpgradePrice(UpgradeId id, std::int32_t level) {
    return Config(id, "GetUpgradePrice").Price.Evaluate(level);
}

Price PlayerUpgradesHelper::GetPriceNeededToBuyAllCurrentUpgrades() {
    Price total;
    // Without a config this returns an empty total, where the other config queries throw.
    if (!upgradesConfig) return total;
    // Adds one price for each configured upgrade, taken at its saved level, not the cost of
    // raising it to the top. An upgrade in the config without a saved level makes the whole sum
    // throw.
    for (const auto& [id, config] : upgradesConfig->Configs()) total = total + GetUpgradePrice(id);
    return total;
}

std::int32_t PlayerUpgradesHelper::GetAllUpgradesLevel() { return Levels("GetAllUpgradesLevel").GetAllUpgradesLevel(); }

float PlayerUpgradesHelper::GetAllUpgradesAverageLevel() {
    return Levels("GetAllUpgradesAverageLevel").GetAllUpgradesAverageLevel();
}

std::int32_t PlayerUpgradesHelper::GetAllBoughtUpgradesLevel() {
    return Levels("GetAllBoughtUpgradesLevel").GetAllBoughtUpgradesLevel();
}

float PlayerUpgradesHelper::GetAllBoughtUpgradesAverageLevel() {
    return Levels("GetAllBoughtUpgradesAverageLevel").GetAllBoughtUpgradesAverageLevel();
}

// The saved level of each upgrade, or null without a record.
REGISTER_RUN_SUMMARY_SECTION("upgrades", []() -> nlohmann::json {
    ServicesLocator* locator = ServicesLocator::Instance();
    // The summary may be asked for when no locator exists, so each link is tested before use.
    auto* progress = locator ? locator->GetService<IPlayerProgressManager>() : nullptr;
    if (!progress || !progress->PlayerProgress().PlayerUpgrades) return nullptr;
    nlohmann::json levels = nlohmann::json::object();
    for (const auto& upgrade : progress->PlayerProgress().PlayerUpgrades->UpgradesData) {
        // Empty entries are skipped; the others are keyed by the upgrade's name, so a repeated id
        // would keep only its last level.
        if (upgrade) levels[ToString(upgrade->Id)] = upgrade->Level.Value();
    }
    return levels;
});

REGISTER_INJECTION(PlayerUpgradesHelper, void)
