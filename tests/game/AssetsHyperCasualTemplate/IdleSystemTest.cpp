/*
 * Tests the idle upgrades from the bottom up, along with the fraction checks. First come the bare
 * data rules, which turn a level into a value, a price and a next level; then an IdleSystem that
 * applies those rules to its upgrades and exchanges their levels with the SaveStore; then the
 * buttons that show progress and price. The system tests share a fixture in which an inactive
 * system is given its data before Start activates it, and that order matters because activation
 * reads the stored levels.
 */
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "TemporaryDataDirectory.h"
#include "UI/UIFixture.h"
#include "engine/data/DocumentLoader.h"
#include "engine/render/Sprite.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/AssetsHyperCasualTemplate/Fractions/Scripts/FractionsUtility.h"
#include "game/AssetsHyperCasualTemplate/IdleSystem/Scripts/IdleAdapter.h"
#include "game/AssetsHyperCasualTemplate/IdleSystem/Scripts/IdleButton.h"
#include "game/AssetsHyperCasualTemplate/IdleSystem/Scripts/IdleButtonProgress.h"
#include "game/AssetsHyperCasualTemplate/IdleSystem/Scripts/IdleDataInfinite.h"
#include "game/AssetsHyperCasualTemplate/IdleSystem/Scripts/IdleDataRange.h"
#include "game/AssetsHyperCasualTemplate/IdleSystem/Scripts/IdleSystem.h"
#include "game/GameScripts/UI/ProgressBars/ProgressBar.h"

namespace {

// Fills the given object in place and returns that same object. The price fields are left as they
// were.
IdleDataRange& Range(IdleDataRange& data, std::int32_t first, std::int32_t last, float from, float to) {
    data.levelsRange = {first, last};
    data.valueRange = {from, to};
    return data;
}

}  // namespace

TEST(IdleDataTest, RulesFollowTheLevelAfterTheirKind) {
    IdleDataRange range;
    Range(range, 1, 5, 10, 50);
    IdleDataInfinite infinite;
    infinite.initialValue = 1;
    infinite.valueIncrement = 0.5f;
    struct Case {
        const IdleData* data;
        std::int32_t level;
        float value;
        bool isLast;
        std::int32_t next;
    };
    // The range runs from 10 at level 1 to 50 at level 5, so level 3 is half way: 10 + 40 * 2 / 4
    // = 30. Levels outside are held at the ends: 0 gives 10 and 9 gives 50, and levelling up from
    // 9 leads back to 5. The infinite rule has no end and counts from level 0, so level 7 gives 1
    // + 7 * 0.5 = 4.5.
    const std::vector<Case> cases = {
        {&range, 3, 30, false, 4}, {&range, 0, 10, false, 1},  {&range, 9, 50, true, 5},
        {&range, 4, 40, false, 5}, {&range, 5, 50, true, 5},   {&infinite, 7, 4.5f, false, 8},
        {&infinite, 0, 1, false, 1}, {&infinite, 1000000, 500001, false, 1000001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.data == &range ? "range" : "infinite") + " at level " + std::to_string(c.level));
        EXPECT_FLOAT_EQ(c.data->Value(c.level), c.value);
        EXPECT_EQ(c.data->IsLastLevel(c.level), c.isLast);
        // LevelUp only answers with the next level; the data is const here, and the caller stores
        // the result.
        EXPECT_EQ(c.data->LevelUp(c.level), c.next);
    }
}

TEST(IdleDataTest, ARangeOfOneLevelStepsThereAndExtremeLevelsStayInsideTheRange) {
    IdleDataRange single;
    // With equal ends the span is 0 and interpolating would divide by it. The value therefore
    // jumps: the first value below the level, the last value from the level onwards.
    Range(single, 3, 3, 10, 50);
    EXPECT_FLOAT_EQ(single.Value(2), 10);
    EXPECT_FLOAT_EQ(single.Value(3), 50);
    EXPECT_FLOAT_EQ(single.Value(4), 50);
    EXPECT_TRUE(single.IsLastLevel(3));

    IdleDataRange wide;
    constexpr auto lowest = std::numeric_limits<std::int32_t>::min();
    constexpr auto highest = std::numeric_limits<std::int32_t>::max();
    // The distance between these ends is 2^32 - 1, which does not fit a signed 32-bit integer, so
    // the interpolation has to work in a wider type.
    Range(wide, lowest, highest, 0, 1);
    EXPECT_FLOAT_EQ(wide.Value(lowest), 0);
    EXPECT_FLOAT_EQ(wide.Value(highest), 1);
    EXPECT_EQ(wide.LevelUp(highest), highest) << "the last level does not overflow into the next";
}

TEST(IdleDataTest, PricesGrowWithTheLevelFromZeroAndStopAtTheTopOfTheirRange) {
    constexpr auto top = std::numeric_limits<std::uint64_t>::max();
    struct Case {
        std::uint64_t initial, increment;
        std::int32_t level;
        std::uint64_t price;
    };
    // The price is initial + increment * level, counted from level 0: 10 + 5 * 3 = 25. A negative
    // level costs the initial price. The rows with top cover the two ways to overflow: top - 1 + 5
    // in the sum and three times top / 2 in the product. Both must stop at the largest 64-bit
    // value, as a wrapped price would turn out tiny.
    const std::vector<Case> cases = {
        {10, 5, 0, 10},          {10, 5, 3, 25},           {100, 50, 1, 150},
        {10, 5, -4, 10},         {top - 1, 5, 1, top},     {1, top / 2, 3, top},
        {top, 0, 1000, top},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.initial) + " + " + std::to_string(c.increment) + " x " + std::to_string(c.level));
        // Both kinds of data get the same figures, since they must agree on prices although their
        // values follow different rules.
        IdleDataInfinite infinite;
        infinite.initialPrice = c.initial;
        infinite.priceIncrement = c.increment;
        IdleDataRange range;
        range.initialPrice = c.initial;
        range.priceIncrement = c.increment;
        EXPECT_EQ(infinite.Price(c.level), c.price);
        EXPECT_EQ(range.Price(c.level), c.price);
    }
}

class IdleSystemTest : public UIFixture {
protected:
    // An inactive system with its adapter, upgrades 1, 2 and 1 again; activated by Start once the data is set.
    IdleSystem& MakeSystem() {
        Range(range, 1, 5, 10, 50);
        // The document loads inactive so that the Data pointers can be set before the system
        // wakes. The level 9 given to the first upgrade is bait: activation has to replace it.
        auto roots = engine::DocumentLoader::LoadObjects(nlohmann::json::parse(R"({"objects": [{"name": "Idle",
            "active": false, "components": [
              {"type": "IdleAdapter", "id": 2},
              {"type": "IdleSystem", "adapter": 2,
               "upgrades": [{"Id": 1, "CurrentLevel": 9}, {"Id": 2}, {"Id": 1}]}]}]})"),
                                                         "idle.json", &engine::World::Get().ActiveScene());
        object = roots.front();
        IdleSystem& system = *object->GetComponent<IdleSystem>();
        // Id 1 follows the infinite data and id 2 the range. The cast is needed because the two
        // pointer types have no common type for the conditional until one is turned into the base.
        for (auto& upgrade : system.Upgrades()) upgrade.Data = upgrade.Id == 1 ? static_cast<IdleData*>(&infinite) : &range;
        return system;
    }
    // Whatever activation should find, such as stored levels or a removed Data pointer, has to be
    // in place before this call.
    void Start() { object->SetActive(true); }
    // Falls back to an empty map, so a missing key and a stored empty map look alike here; use
    // HasKey to tell them apart.
    static std::map<std::int32_t, std::int32_t> Stored() {
        return engine::SaveStore::Default().Load(IdleSystem::SaveKey, std::map<std::int32_t, std::int32_t>{});
    }

    TemporaryDataDirectory data;
    // The upgrades hold plain pointers to these two members, so one fixture's systems share the
    // data, also when a test makes a second system.
    IdleDataInfinite infinite;
    IdleDataRange range;
    // The object made last: a second MakeSystem replaces it, and Start then activates the new one.
    engine::GameObject* object = nullptr;
};

TEST_F(IdleSystemTest, CreationReadsTheStoredLevelsAMissingIdStartsAtOneAndTheAdapterSharesTheUpgrades) {
    // Id 7 belongs to no upgrade. Its entry must be passed over without an error in the log.
    engine::SaveStore::Default().Save(IdleSystem::SaveKey, std::map<std::int32_t, std::int32_t>{{2, 4}, {7, 3}});
    IdleSystem& system = MakeSystem();
    Start();
    ASSERT_EQ(system.Upgrades().size(), 3u);
    EXPECT_EQ(system.Upgrades()[0].CurrentLevel, 1) << "no entry for id 1: level 1, whatever the document said";
    EXPECT_EQ(system.Upgrades()[1].CurrentLevel, 4);
    // Level 4 of the range from 1 to 5 gives 10 + 40 * 3 / 4 = 40.
    EXPECT_FLOAT_EQ(system.Upgrades()[1].Value(), 40);

    const auto& shared = object->GetComponent<IdleAdapter>()->Upgrades();
    ASSERT_EQ(shared.size(), 3u);
    // The adapter hands out the addresses of the system's own upgrades, not copies, so a level
    // changed in one shows in the other. Moving the upgrades in memory would leave those pointers
    // dangling.
    EXPECT_EQ(shared[1], &system.Upgrades()[1]);
    EXPECT_EQ(system.GetUpgradeById(1), &system.Upgrades()[0]) << "the first of two with one id";
    EXPECT_EQ(system.GetUpgradeById(5), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(IdleSystemTest, LevelUpStepsByTheDataAndTellsOnlySettingTheLevelIsQuiet) {
    IdleSystem& system = MakeSystem();
    Start();
    IdleSystem::Upgrade& capped = *system.GetUpgradeById(2);
    int raised = 0;
    capped.OnLevelUp().Subscribe([&] { ++raised; });

    // Both ways of setting the level must leave the event silent; only the two LevelUp calls below
    // are counted.
    capped.SetCurrentLevel(4);
    capped.Initialize(4);
    EXPECT_EQ(raised, 0);
    capped.LevelUp();
    EXPECT_EQ(capped.CurrentLevel, 5);
    EXPECT_TRUE(capped.IsLastLevel());
    capped.LevelUp();
    EXPECT_EQ(capped.CurrentLevel, 5) << "a range stops at its last level";
    EXPECT_EQ(raised, 2) << "each level-up tells, also one that could not rise";
    capped.Reset();
    EXPECT_EQ(capped.CurrentLevel, 1);
    EXPECT_EQ(capped.GetSaveData().id, 2);
    EXPECT_EQ(capped.GetSaveData().currentLevel, 1);
}

TEST_F(IdleSystemTest, SaveWritesOneLevelPerIdTheLaterOfTwoWinningAndIsTheOnlyWrite) {
    IdleSystem& system = MakeSystem();
    Start();
    // The ids are 1, 2 and 1 again, so levels 6 and 2 compete for the one entry of id 1. Saving in
    // list order lets the later 2 replace the 6.
    system.Upgrades()[0].SetCurrentLevel(6);
    system.Upgrades()[1].SetCurrentLevel(3);
    system.Upgrades()[2].SetCurrentLevel(2);
    EXPECT_FALSE(engine::SaveStore::Default().HasKey(IdleSystem::SaveKey)) << "nothing saves on its own";
    system.Save();
    EXPECT_EQ(Stored(), (std::map<std::int32_t, std::int32_t>{{1, 2}, {2, 3}}));

    // The default store is reset first, so that the second system has to start from what Save
    // wrote. Its first upgrade returns at level 2, not at the 6 it had before.
    engine::SaveStore::ResetDefault();
    IdleSystem& again = MakeSystem();
    Start();
    EXPECT_EQ(again.Upgrades()[0].CurrentLevel, 2);
    EXPECT_EQ(again.Upgrades()[1].CurrentLevel, 3);
}

TEST_F(IdleSystemTest, AnUpgradeWithoutDataSaysSoAndDoesNotRise) {
    IdleSystem& system = MakeSystem();
    system.Upgrades()[1].Data = nullptr;
    Start();
    IdleSystem::Upgrade& bare = system.Upgrades()[1];
    bare.LevelUp();
    EXPECT_EQ(bare.CurrentLevel, 1);
    // Without data an upgrade counts as being at its last level, and its price is 0. Check
    // IsLastLevel before reading that 0 as a price.
    EXPECT_TRUE(bare.IsLastLevel());
    EXPECT_EQ(bare.Price(), 0u);
    // The count is exact, over Start and the calls to LevelUp, IsLastLevel and Price. Another
    // logged lookup of the missing data would change it.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
}

TEST_F(IdleSystemTest, TheProgressButtonShowsCurrentOverMaxOnABarFilledByTheirRatio) {
    // The numeric ids tie the components together: the button points to the bar by 2, and the bar
    // to its fill and text by 3 and 4. Change an id together with its references.
    auto& button = LoadComponent<IdleButtonProgress>(R"({"objects": [{"name": "Button",
        "transform": {"type": "RectTransform"},
        "components": [{"type": "Image", "id": 1}, {"type": "IdleButtonProgress", "images": [1], "progressBar": 2}],
        "children": [{"name": "Bar", "transform": {"type": "RectTransform"},
            "components": [{"type": "ProgressBar", "id": 2, "fill": 3, "text": 4, "barType": 1}],
            "children": [{"name": "Fill", "transform": {"type": "RectTransform"},
                          "components": [{"type": "Image", "id": 3}]},
                         {"name": "Text", "transform": {"type": "RectTransform"},
                          "components": [{"type": "TextLabel", "id": 4}]}]}]}]})");
    auto& bar = *button.GetComponentInChildren<ProgressBar>();
    struct Case {
        std::int32_t current, max;
        float fill;
        const char* text;
    };
    // The fill is current / max held between 0 and 1: 2 / 8 gives 0.25, 7 / 5 stops at 1 and -3 /
    // 5 at 0. A max of 0 or less shows a full bar, even for 0 / -2. The text keeps the raw numbers
    // in each case.
    for (Case c : {Case{7, 5, 1, "7 / 5"}, Case{0, 5, 0, "0 / 5"}, Case{2, 8, 0.25f, "2 / 8"}, Case{-3, 5, 0, "-3 / 5"},
                   Case{3, 0, 1, "3 / 0"}, Case{0, -2, 1, "0 / -2"}}) {
        SCOPED_TRACE(c.text);
        button.SetProgress(c.current, c.max);
        EXPECT_FLOAT_EQ(bar.NormalizedValue(), c.fill);
        EXPECT_EQ(bar.Text(), c.text);
    }
}

namespace {

using Lintmoor::Fractions::FractionsUtility;
using Lintmoor::Fractions::IFractional;
using Side = IFractional::FractionType;

struct Sided : IFractional {
    // Inside the initialiser the parameter hides the member of the same name, so the parameter is
    // moved into the member. Fractions returns a reference to that member, which is valid only
    // while the object lives.
    explicit Sided(std::vector<Side> sides) : sides(std::move(sides)) {}
    const std::vector<Side>& Fractions() const override { return sides; }
    std::vector<Side> sides;
};

}  // namespace

TEST(FractionsTest, ObjectsShareAFractionWhenOneSideIsInBoth) {
    const Sided ally({Side::Ally}), enemy({Side::Enemy}), both({Side::Enemy, Side::Ally}), none({});
    EXPECT_TRUE(FractionsUtility::IsInFraction(both, Side::Enemy));
    EXPECT_FALSE(FractionsUtility::IsInFraction(ally, Side::Enemy));
    EXPECT_FALSE(FractionsUtility::IsInFraction(none, Side::Ally));
    struct Case {
        const Sided *a, *b;
        bool same;
    };
    // One common side is enough, wherever it stands in the two lists: Ally comes second in both
    // and first in ally. An object without sides shares nothing, not even with itself.
    for (Case c : {Case{&enemy, &both, true}, Case{&both, &ally, true}, Case{&ally, &enemy, false},
                   Case{&none, &both, false}, Case{&both, &none, false}, Case{&none, &none, false}}) {
        EXPECT_EQ(FractionsUtility::IsInFraction(*c.a, *c.b), c.same);
        EXPECT_EQ(FractionsUtility::IsInFraction(*c.b, *c.a), c.same) << "either way round";
    }
}

TEST_F(IdleSystemTest, TheBuyButtonShowsTheLevelTheShortPriceAndMaxWithoutTheCurrencyIcon) {
    auto& button = LoadComponent<IdleButton>(R"({"objects": [{"name": "Buy", "transform": {"type": "RectTransform"},
        "components": [{"type": "Image", "id": 1},
                       {"type": "IdleButton", "images": [1], "priceView": 2, "levelText": 5, "icon": 6}],
        "children": [
          {"name": "Price", "transform": {"type": "RectTransform"},
           "components": [{"type": "CurrencyView", "id": 2, "textField": 3, "icon": 4}],
           "children": [{"name": "Amount", "transform": {"type": "RectTransform"}, "components": [{"type": "TextLabel", "id": 3}]},
                        {"name": "Coin", "transform": {"type": "RectTransform"}, "components": [{"type": "Image", "id": 4}]}]},
          {"name": "Level", "transform": {"type": "RectTransform"}, "components": [{"type": "TextLabel", "id": 5}]},
          {"name": "Icon", "transform": {"type": "RectTransform"}, "components": [{"type": "Image", "id": 6}]}]}]})");
    auto find = [&](const char* name) { return button.GetTransform().Find(name); };
    // The children are taken by index, in the order of the document: 0 is the amount, 1 the coin.
    // Reordering them there would break these two lines.
    auto* amount = find("Price")->GetChild(0)->GetGameObject().GetComponent<engine::TextLabel>();
    auto* coin = find("Price")->GetChild(1)->GetGameObject().GetComponent<engine::Image>();

    button.UpdateLevel("LVL 3");
    EXPECT_EQ(find("Level")->GetGameObject().GetComponent<engine::TextLabel>()->Text(), "LVL 3");
    // From thousands on the price is shortened to one decimal and a letter, 12345 to 12.3K, while
    // 150 stays as it is.
    button.UpdatePrice(12345);
    EXPECT_EQ(amount->Text(), "12.3K");
    button.UpdatePrice(150);
    EXPECT_EQ(amount->Text(), "150");
    // The word replaces the price and the coin goes with it. SetNormal brings the coin back; the
    // amount is not checked after it.
    button.SetMax();
    EXPECT_EQ(amount->Text(), "MAX");
    EXPECT_FALSE(coin->Enabled());
    button.SetNormal();
    EXPECT_TRUE(coin->Enabled());
    button.HideCurrencyIcon();
    EXPECT_FALSE(coin->Enabled());
    button.ShowCurrencyIcon();
    EXPECT_TRUE(coin->Enabled());
    // The image keeps the address of this local sprite, so it has to outlive the check below.
    engine::Sprite sprite;
    button.UpdateIcon(&sprite);
    EXPECT_EQ(find("Icon")->GetGameObject().GetComponent<engine::Image>()->GetSprite(), &sprite);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}
