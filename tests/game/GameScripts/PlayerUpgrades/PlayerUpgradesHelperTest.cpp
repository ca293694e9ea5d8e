/*
 * Checks how PlayerUpgradesHelper combines two inputs: the upgrades config, which gives values and
 * prices per level, and the saved progress, which gives the current levels. A JSON document is
 * built in memory and put into a provider, so a test that expects answers calls LoadConfig and
 * then Initialize. It may then raise a level directly in the progress object and expects the
 * helper to follow without a second Initialize. A separate fixture leaves the helper out and
 * checks the config asset from the content directory itself.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "EngineFixture.h"
#include "engine/assets/Catalogue.h"
#include "engine/core/GameObject.h"
#include "engine/data/DocumentLoader.h"
#include "game/GameScripts/Infrastructure/Services/ServicesInjector.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/PlayerUpgrades/PlayerUpgradesHelper.h"
#include "game/GameScripts/Services/ConfigsProvider/IConfigsProvider.h"
#include "game/GameScripts/Services/PlayerProgressManager/IPlayerProgressManager.h"
#include "GameScripts/Services/OneConfigProvider.h"
#include "GameScripts/Services/ProgressInMemory.h"

namespace {

// Only ValueMin is given, so level 1 yields exactly that value; the tests read upgrades built this
// way at level 1 only.
nlohmann::json Single(nlohmann::json value) { return {{"Type", 0}, {"ValueMin", value}, {"ToLevel", 1}}; }
// The extra pair of braces makes a one-element array of currencies instead of a plain object. Id 0
// is read back as CurrencyId::Bills.
nlohmann::json Bills(std::uint64_t amount) { return {{"Currencies", {{{"Id", 0}, {"Amount", amount}}}}}; }

// MaxHealth first, priced in gems; RecruitingSpeed grows linearly over five levels; the rest cost 5 bills.
nlohmann::json UpgradesDocument(bool withEveryUpgrade = true) {
    // Parallel arrays: entry n of one belongs to entry n of the other, so add always pushes to
    // both. The push order becomes the config order.
    nlohmann::json keys = nlohmann::json::array();
    nlohmann::json values = nlohmann::json::array();
    auto add = [&](UpgradeId id, nlohmann::json price, nlohmann::json value, int maxLevel) {
        keys.push_back(static_cast<int>(id));
        values.push_back({{"Id", static_cast<int>(id)},
                          {"Title", ToString(id)},
                          {"Description", "{0} -> {1}"},
                          {"Price", {{"MaxLevel", maxLevel}, {"Rules", {price}}}},
                          {"Value", {{"MaxLevel", maxLevel}, {"Rules", {value}}}}});
    };
    add(UpgradeId::MaxHealth, Single({{"Currencies", {{{"Id", 2}, {"Amount", 1u}}}}}), Single(100.0), 3);
    // Each level adds (max - min) / (5 - 1), which is 10 Bills and 0.25 of value. Level 3 is
    // therefore worth 1 + 2 * 0.25 = 1.5, and level 4 costs 10 + 3 * 10 = 40.
    add(UpgradeId::RecruitingSpeed,
        {{"Type", 1}, {"ValueMin", Bills(10)}, {"ValueMax", Bills(50)}, {"ToLevel", 5}},
        {{"Type", 1}, {"ValueMin", 1.0}, {"ValueMax", 2.0}, {"ToLevel", 5}}, 5);
    if (withEveryUpgrade) {
        // Ids 1 to 5 join the two upgrades above to make the seven that the averages divide by.
        // This holds only while MaxHealth and RecruitingSpeed lie outside that range; otherwise a
        // key would appear twice.
        for (int i = 1; i <= 5; ++i) add(static_cast<UpgradeId>(i), Single(Bills(5)), Single(i), 10);
    }
    return {{"Configs", {{"keyData", keys}, {"valueData", values}}}};
}

// Keeps the price's own order, so comparing the result checks the sequence of currencies as well
// as the amounts.
std::vector<std::pair<CurrencyId, std::uint64_t>> Amounts(const Price& price) {
    std::vector<std::pair<CurrencyId, std::uint64_t>> out;
    for (const Currency& c : price.Currencies) out.emplace_back(c.Id(), c.Amount());
    return out;
}

}  // namespace

class UpgradesHelper : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        locator = engine::GameObject::Create("locator")->AddComponent<ServicesLocator>();
        locator->BecomeInstance();
        // Both services are registered before the injection that ends SetUp, because the helper
        // gets them from there. Ownership moves to the locator with each unique_ptr, and the
        // fixture's pointers only observe.
        configs = locator->RegisterService<IConfigsProvider>(std::make_unique<OneConfigProvider>());
        progress = locator->RegisterService<IPlayerProgressManager>(std::make_unique<ProgressInMemory>());
        helper = locator->RegisterService<PlayerUpgradesHelper>(std::make_unique<PlayerUpgradesHelper>());
        ServicesInjector::Inject(static_cast<IInjectable*>(helper), InjectionMethod::ClassHierarchy);
    }
    // Fills the provider without telling the helper, so Initialize has to follow.
    void LoadConfig(const nlohmann::json& document) {
        configs->config = engine::DocumentLoader::LoadDataAsset(document, "PlayerUpgradesConfig.json",
                                                                "PlayerUpgradesConfig");
    }

    ServicesLocator* locator = nullptr;
    OneConfigProvider* configs = nullptr;
    ProgressInMemory* progress = nullptr;
    PlayerUpgradesHelper* helper = nullptr;
};

TEST_F(UpgradesHelper, ValuesAndPricesFollowTheSavedLevels) {
    LoadConfig(UpgradesDocument());
    helper->Initialize();
    const UpgradeId speed = UpgradeId::RecruitingSpeed;
    EXPECT_EQ(helper->GetUpgradeValueAtLevel(speed, 3), 1.5f);
    EXPECT_EQ(helper->GetUpgradeCurrentValue(speed), 1.0f);
    EXPECT_EQ(helper->GetUpgradeMaxLevel(speed), 5);
    EXPECT_EQ(Amounts(helper->GetUpgradePrice(speed)), (decltype(Amounts(Price())){{CurrencyId::Bills, 10}}));
    EXPECT_EQ(Amounts(helper->GetUpgradePrice(speed, 4)), (decltype(Amounts(Price())){{CurrencyId::Bills, 40}}));

    // Fetched before the level-up and read after it, which shows that the helper hands out the
    // live saved level and not a snapshot.
    auto level = helper->GetUpgradeLevel(speed);
    progress->progress.PlayerUpgrades->LevelUp(speed);
    EXPECT_EQ(level->Value(), 2);
    EXPECT_EQ(helper->GetUpgradeCurrentValue(speed), 1.25f);
    EXPECT_EQ(Amounts(helper->GetUpgradePrice(speed)), (decltype(Amounts(Price())){{CurrencyId::Bills, 20}}));
    // Seven upgrades at level 1 sum to 7, and one level-up makes 8. The bought count leaves out
    // the first level of each upgrade: 8 - 7 = 1.
    EXPECT_EQ(helper->GetAllUpgradesLevel(), 8);
    EXPECT_EQ(helper->GetAllBoughtUpgradesLevel(), 1);
    EXPECT_EQ(helper->GetAllUpgradesAverageLevel(), 8.0f / 7.0f);
    EXPECT_EQ(helper->GetAllBoughtUpgradesAverageLevel(), 1.0f / 7.0f);
}

TEST_F(UpgradesHelper, LevelByValueIsTheFirstLevelThatReachesTheTarget) {
    LoadConfig(UpgradesDocument());
    helper->Initialize();
    struct Case {
        float target;
        std::int32_t level;
    };
    // The levels are worth 1, 1.25, 1.5, 1.75 and 2. A target of 1.1 needs level 2, while 1.5 is
    // met exactly by level 3. No level reaches 3, which gives the last level and not an error.
    const std::vector<Case> cases = {{0.0f, 1}, {1.0f, 1}, {1.1f, 2}, {1.5f, 3}, {2.0f, 5}, {3.0f, 5}};
    for (const Case& c : cases) {
        EXPECT_EQ(helper->GetUpgradeLevelByValue(UpgradeId::RecruitingSpeed, c.target), c.level) << c.target;
    }
}

TEST_F(UpgradesHelper, ThePriceOfAllUpgradesAddsThemInTheConfigsOrder) {
    EXPECT_TRUE(helper->GetPriceNeededToBuyAllCurrentUpgrades().IsEmpty()) << "nothing to buy before Initialize";
    LoadConfig(UpgradesDocument());
    helper->Initialize();
    // The Bills are 10 for RecruitingSpeed plus 5 * 5 for the others, merged into one entry.
    // Raising RecruitingSpeed to level 2 makes its share 20, hence 45 below.
    EXPECT_EQ(Amounts(helper->GetPriceNeededToBuyAllCurrentUpgrades()),
              (decltype(Amounts(Price())){{CurrencyId::Gems, 1}, {CurrencyId::Bills, 35}}));
    progress->progress.PlayerUpgrades->LevelUp(UpgradeId::RecruitingSpeed);
    EXPECT_EQ(Amounts(helper->GetPriceNeededToBuyAllCurrentUpgrades()),
              (decltype(Amounts(Price())){{CurrencyId::Gems, 1}, {CurrencyId::Bills, 45}}));
}

TEST_F(UpgradesHelper, QuestionsWithoutTheirDataRaiseClearErrors) {
    EXPECT_THROW(helper->GetUpgradeValueAtLevel(UpgradeId::MaxHealth, 1), engine::InvalidOperationException);
    EXPECT_THROW(helper->GetAllUpgradesLevel(), engine::InvalidOperationException);
    EXPECT_THROW(helper->Initialize(), engine::KeyNotFoundException) << "the configs hold no upgrades config";

    // The same helper is initialized again after the failed attempt above, so that failure must
    // not leave it unusable.
    LoadConfig(UpgradesDocument(false));
    helper->Initialize();
    EXPECT_THROW(helper->GetUpgradePrice(UpgradeId::BackpackSize), engine::KeyNotFoundException)
        << "an upgrade the designers left out";
    EXPECT_EQ(Amounts(helper->GetPriceNeededToBuyAllCurrentUpgrades()),
              (decltype(Amounts(Price())){{CurrencyId::Gems, 1}, {CurrencyId::Bills, 10}}));

    auto& levels = progress->progress.PlayerUpgrades->UpgradesData;
    // Relies on the first saved entry being the one for RecruitingSpeed. The config still knows
    // the upgrade, so asking for its value throws, while asking for its level gives null.
    levels.erase(levels.begin());
    EXPECT_THROW(helper->GetUpgradeCurrentValue(UpgradeId::RecruitingSpeed), engine::KeyNotFoundException)
        << "an upgrade the saved record has no level for";
    EXPECT_EQ(helper->GetUpgradeLevel(UpgradeId::RecruitingSpeed), nullptr);
}

class PlayerUpgradesContent : public EngineTest {};

TEST_F(PlayerUpgradesContent, EveryUpgradeHasAnIconAPriceAndAGrowingValueUpToItsLastLevel) {
    engine::Catalogue::SetManifest(engine::Manifest::Load(SPYCITY_CONTENT_DIR));
    auto configs = engine::Catalogue::LoadAssetsAsync<PlayerUpgradesConfig>("configs");
    configs.WaitForCompletion();
    ASSERT_EQ(configs.Results().size(), 1u) << configs.Error();
    PlayerUpgradesConfig* config = configs.Results()[0];
    for (std::int32_t i = 0; i < UpgradeIdCount; ++i) {
        auto id = static_cast<UpgradeId>(i);
        ASSERT_TRUE(config->Contains(id)) << ToString(id);
        const PlayerUpgradesConfig::UpgradeConfig& entry = config->GetConfig(id);
        EXPECT_EQ(entry.Id, id);
        EXPECT_NE(entry.Icon.Get(), nullptr) << ToString(id);
        EXPECT_GT(entry.LastLevel(), 1) << ToString(id);
        // Stops before the last level because the body also evaluates level + 1. With a last level
        // of 3, prices are checked at 1 and 2, and values must grow from 1 to 2 and from 2 to 3.
        for (std::int32_t level = 1; level < entry.LastLevel(); ++level) {
            EXPECT_FALSE(entry.Price.Evaluate(level).IsEmpty()) << ToString(id) << " level " << level;
            EXPECT_GT(entry.Value.Evaluate(level + 1), entry.Value.Evaluate(level)) << ToString(id) << " level " << level;
        }
    }
}
