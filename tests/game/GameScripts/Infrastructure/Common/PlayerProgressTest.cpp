/*
 * Pins down the rules of the saved record part by part: defaults, backpack, upgrades, quest
 * stages, choices, regions and missions. Each test builds its data directly, with no engine or
 * services running, and many go through a table of cases that each start from fresh data. Entries
 * are held through shared pointers, so the tests also check which calls return the same entry and
 * what a caller keeps once the entry has left its list. Where a change is announced, the order of
 * the events is recorded in a list of strings and compared as a whole.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/events/Exceptions.h"
#include "engine/time/Random.h"
#include "game/GameScripts/Infrastructure/Common/PlayerProgress.h"

namespace {

using Upgrades = PlayerProgress::PlayerUpgradesData;
using Quests = PlayerProgress::QuestsData;
using Stage = Quests::QuestData::StageData;
using Areas = PlayerProgress::AreasData;
using State = Area::AreaState;

}  // namespace

// These values are what a player without a save starts from, so a changed default shows up here
// first.
TEST(PlayerProgress, ANewRecordStartsAtItsLevelWithEveryDefault) {
    PlayerProgress progress(7);
    EXPECT_EQ(progress.CurrentLevelNumber, 7);
    EXPECT_EQ(progress.CurrentLevelIndex, 0);
    EXPECT_TRUE(progress.IsVibroEnabled);
    EXPECT_TRUE(progress.IsSoundEnabled);
    EXPECT_FALSE(progress.IsIntroPlayed);
    EXPECT_EQ(progress.PlayerPosition, engine::Vector3(0, 0, 0));
    EXPECT_EQ(progress.PlayerRotation.w, 0.0f) << "an unsaved rotation is all zeros, not the identity";
    EXPECT_EQ(progress.CurrentHealth, 0.0f);
    // Both amounts are unsigned, so neither can cancel the other with a negative value; one
    // comparison covers the two.
    EXPECT_EQ(progress.Currencies->BillsAmount + progress.Currencies->ExperienceAmount, 0u);

    ASSERT_EQ(progress.PlayerUpgrades->UpgradesData.size(), 7u);
    // The entries stand in the order of their ids, so an index equals an id; the level-up test
    // relies on this when it erases by position.
    for (std::int32_t i = 0; i < UpgradeIdCount; ++i) {
        EXPECT_EQ(progress.PlayerUpgrades->UpgradesData[i]->Id, static_cast<UpgradeId>(i));
        EXPECT_EQ(progress.PlayerUpgrades->UpgradesData[i]->Level.Value(), 1);
    }
    // Arizona is the single entry of a new record and starts unlocked, not captured. Other regions
    // have no entry until they are registered.
    ASSERT_EQ(progress.Areas->AreasDataList.size(), 1u);
    EXPECT_TRUE(progress.Areas->IsAreaUnlocked(AreaId::Arizona));
    EXPECT_FALSE(progress.Areas->IsFirstAreaStarted);
    EXPECT_TRUE(progress.Quests->QuestsDataList.empty());
    EXPECT_TRUE(progress.Backpack->Items.empty());
    EXPECT_TRUE(progress.Choices->AvailableChoices.empty());
    EXPECT_TRUE(progress.Missions->MissionsDataList.empty());
    EXPECT_FALSE(progress.CamoSkill->IsUnlocked.Value());
    // The index of -1 stands apart from 0, which would be a valid index.
    EXPECT_EQ(progress.CamoSkill->CamoModelIndex, -1);
    EXPECT_EQ(progress.CamoSkill->RecoveryStartTime.Ticks(), 0);
}

TEST(PlayerProgress, BackpackCountsItemsAndDropsThemAtZero) {
    PlayerProgress::BackpackData backpack;
    auto first = backpack.AddItem(CharacterId::Boxer);
    // The second Boxer returns the same entry as the first: a kind has one entry, and its count
    // goes up.
    EXPECT_EQ(backpack.AddItem(CharacterId::Boxer), first);
    backpack.AddItem(CharacterId::Cowboy);
    // Starts at a value that no count takes, so the 2 below must have been written by Contains.
    std::int32_t count = -1;
    EXPECT_TRUE(backpack.Contains(CharacterId::Boxer, count));
    EXPECT_EQ(count, 2);

    backpack.RemoveItem(CharacterId::Cowboy);
    // The count goes 2, 1, 0 over the two removals of a Boxer, and the entry leaves the list at 0.
    // The caller still holds it through the shared pointer, so its final count can be read.
    auto last = backpack.RemoveItem(CharacterId::Boxer);
    last = backpack.RemoveItem(CharacterId::Boxer);
    ASSERT_NE(last, nullptr) << "the item that left the list is still returned";
    EXPECT_EQ(last->Count, 0);
    EXPECT_TRUE(backpack.Items.empty());
    // With no entry left there is nothing to return, so the answer is null and no count goes below
    // zero.
    EXPECT_EQ(backpack.RemoveItem(CharacterId::Boxer), nullptr);
    EXPECT_FALSE(backpack.Contains(CharacterId::Boxer, count));
    // Contains writes the count on failure too, so the 2 from the earlier call does not linger.
    EXPECT_EQ(count, 0);
}

TEST(PlayerProgress, LevelUpTellsTheLevelFirstThenTheRecord) {
    Upgrades upgrades;
    // Both subscribers write to one list, which is what makes their order visible.
    std::vector<std::string> heard;
    auto level = upgrades.GetUpgradeLevel(UpgradeId::MovementSpeed);
    level->OnChanged.Subscribe([&](std::int32_t value) { heard.push_back("level " + std::to_string(value)); });
    upgrades.OnAnyUpgradeLevelUp.Subscribe([&] { heard.push_back("any"); });
    upgrades.LevelUp(UpgradeId::MovementSpeed);
    // The level has its new value before the record's event fires, so a listener of the record
    // that reads levels sees the change.
    EXPECT_EQ(heard, (std::vector<std::string>{"level 2", "any"}));

    // Position 3 is the entry of MovementSpeed, as the entries follow the order of the ids. With
    // it gone, the getter answers null while LevelUp throws.
    upgrades.UpgradesData.erase(upgrades.UpgradesData.begin() + 3);
    EXPECT_EQ(upgrades.GetUpgradeLevel(UpgradeId::MovementSpeed), nullptr);
    EXPECT_THROW(upgrades.LevelUp(UpgradeId::MovementSpeed), engine::KeyNotFoundException);
    EXPECT_EQ(level->Value(), 2) << "a held level outlives its entry";
}

TEST(PlayerProgress, UpgradeSumsCountLevelsAndLevelsBought) {
    struct Case {
        std::vector<std::int32_t> levels;
        std::int32_t all;
        float average;
        std::int32_t bought;
        float boughtAverage;
    };
    // Each entry starts at level 1, which is not bought, so the bought sum is the sum less the
    // number of entries: 2 + 1 + 1 + 1 + 1 + 1 + 3 = 10, and 10 - 7 = 3. Averages divide by the
    // entries present and not by a fixed 7, as the row of two shows: 8 / 2 = 4 and 6 / 2 = 3.
    const std::vector<Case> cases = {
        {{1, 1, 1, 1, 1, 1, 1}, 7, 1.0f, 0, 0.0f},
        {{2, 1, 1, 1, 1, 1, 3}, 10, 10.0f / 7.0f, 3, 3.0f / 7.0f},
        {{4, 4}, 8, 4.0f, 6, 3.0f},
    };
    for (const Case& c : cases) {
        Upgrades upgrades;
        // A new record already holds seven entries; resizing cuts the list to the row's length,
        // and the loop then replaces each entry that is left.
        upgrades.UpgradesData.resize(c.levels.size());
        for (std::size_t i = 0; i < c.levels.size(); ++i) {
            upgrades.UpgradesData[i] = std::make_shared<Upgrades::UpgradeData>(static_cast<UpgradeId>(i),
                                                                                ReactiveInt(c.levels[i]));
        }
        EXPECT_EQ(upgrades.GetAllUpgradesLevel(), c.all);
        // The floats are compared exactly, so the code must divide the same two numbers in the
        // same precision as the table does.
        EXPECT_EQ(upgrades.GetAllUpgradesAverageLevel(), c.average);
        EXPECT_EQ(upgrades.GetAllBoughtUpgradesLevel(), c.bought);
        EXPECT_EQ(upgrades.GetAllBoughtUpgradesAverageLevel(), c.boughtAverage);
    }
}

TEST(PlayerProgress, StageStepsAreCutToTheMaximumAndDroppedBelowZero) {
    using Op = std::function<void(Quests::QuestData&)>;
    struct Case {
        const char* name;
        std::vector<Stage> stages;
        Op op;
        std::vector<std::pair<std::int32_t, float>> expected;
    };
    // The sum is cut to the third argument: 2 + 2 = 4 is stored as 3, and an absent stage given 5
    // starts at 3. Removal tells below zero from zero: 1.5 - 2 drops the stage, while 1.5 - 1.5
    // keeps it with 0 steps. Removing from an absent stage changes nothing. The step counts are
    // halves and whole numbers, which floats hold exactly, so comparing with == is sound.
    const std::vector<Case> cases = {
        {"add to an absent stage", {}, [](auto& q) { q.AddStageCompletedSteps(1, 5, 3); }, {{1, 3.0f}}},
        {"add to a stage", {Stage(2, 2)}, [](auto& q) { q.AddStageCompletedSteps(2, 2, 3); }, {{2, 3.0f}}},
        {"add within the maximum", {Stage(1, 1)}, [](auto& q) { q.AddStageCompletedSteps(1, 0.5f, 3); }, {{1, 1.5f}}},
        {"add appends", {Stage(1, 1)}, [](auto& q) { q.AddStageCompletedSteps(2, 1, 3); }, {{1, 1.0f}, {2, 1.0f}}},
        {"remove below zero", {Stage(1, 1.5f)}, [](auto& q) { q.RemoveStageCompletedSteps(1, 2); }, {}},
        {"remove to zero", {Stage(1, 1.5f)}, [](auto& q) { q.RemoveStageCompletedSteps(1, 1.5f); }, {{1, 0.0f}}},
        {"remove some", {Stage(1, 1.5f)}, [](auto& q) { q.RemoveStageCompletedSteps(1, 1); }, {{1, 0.5f}}},
        {"remove from an absent stage", {Stage(1, 1)}, [](auto& q) { q.RemoveStageCompletedSteps(2, 5); }, {{1, 1.0f}}},
    };
    for (const Case& c : cases) {
        Quests::QuestData quest(QuestId::CowboysRecruits);
        quest.StagesData = c.stages;
        c.op(quest);
        std::vector<std::pair<std::int32_t, float>> stages;
        // The stages are turned into pairs of number and steps, which can be compared and printed
        // as a whole, including their order.
        for (const Stage& s : quest.StagesData) stages.emplace_back(s.Number, s.CompletedSteps);
        EXPECT_EQ(stages, c.expected) << c.name;
    }
    Quests::QuestData quest;
    quest.StagesData = {Stage(1, 1.5f)};
    quest.RemoveStageCompletedSteps(1, 2);
    // After this call a caller cannot tell a dropped stage from one that is kept with 0 steps;
    // only StagesData shows the difference.
    EXPECT_EQ(quest.GetStageCompletedSteps(1), 0.0f) << "a removed stage answers 0";
}

// AddQuestData does not look for an existing entry, so a caller that adds the same quest twice
// gets two, and GetQuestData finds just the earlier one. Whoever adds must look first.
TEST(PlayerProgress, QuestDataIsAppendedWithoutLookingAndFoundFirstFirst) {
    Quests quests;
    auto first = quests.AddQuestData(QuestId::BoxersRecruits);
    auto second = quests.AddQuestData(QuestId::BoxersRecruits);
    EXPECT_NE(first, second);
    EXPECT_EQ(quests.QuestsDataList.size(), 2u);
    EXPECT_EQ(quests.GetQuestData(QuestId::BoxersRecruits), first);
    EXPECT_EQ(quests.GetQuestData(QuestId::SharksRecruits), nullptr);
    EXPECT_EQ(first->State, Quest::State::Locked);
    // Stage numbers count from 1, and a fresh quest is already at stage 1 although it has no stage
    // data yet.
    EXPECT_EQ(first->CurrentStageNumber, 1);
    EXPECT_TRUE(first->StagesData.empty());
}

TEST(PlayerProgress, ChoicePoolIsDrawnFromTheFrontOrAtRandom) {
    PlayerProgress::ChoicesData choices;
    choices.SetAvailableChoices({ChoiceId::BuyingOffJudge, ChoiceId::BribeSenator, ChoiceId::BuyingOffJudge,
                                 ChoiceId::SmugglingIntel});
    // Removes the first match only, so the later duplicate stays in the pool; removing a choice
    // that is not there, as in the next line, changes nothing.
    choices.RemoveAvailableChoice(ChoiceId::BuyingOffJudge);
    choices.RemoveAvailableChoice(ChoiceId::Random);
    EXPECT_EQ(choices.AvailableChoices,
              (std::vector<ChoiceId>{ChoiceId::BribeSenator, ChoiceId::BuyingOffJudge, ChoiceId::SmugglingIntel}));
    EXPECT_EQ(choices.GetFirstChoice(), ChoiceId::BribeSenator);
    EXPECT_EQ(choices.DequeueFirstChoice(), ChoiceId::BribeSenator);

    // The same seed is set before the peek and before the draw, so both take the same number from
    // the generator. The pool must not change between them, or the same number could pick another
    // choice.
    engine::Random::InitState(11);
    ChoiceId peeked = choices.GetRandomChoice();
    engine::Random::InitState(11);
    ChoiceId drawn = choices.DequeueRandomChoice();
    EXPECT_EQ(drawn, peeked) << "both draw the same index from the platform's random numbers";
    ASSERT_EQ(choices.AvailableChoices.size(), 1u);
    // Two different choices were left, so the one that remains must differ from the one drawn;
    // with a duplicate pair this check would mean nothing.
    EXPECT_NE(choices.AvailableChoices[0], drawn);

    choices.SetAvailableChoices({});
    const std::vector<std::function<void()>> draws = {
        [&] { choices.GetFirstChoice(); },
        [&] { choices.DequeueFirstChoice(); },
        [&] { choices.GetRandomChoice(); },
        [&] { choices.DequeueRandomChoice(); },
    };
    // Peeking and drawing both refuse an empty pool, so callers have to check that it has choices
    // first.
    for (std::size_t i = 0; i < draws.size(); ++i) {
        EXPECT_THROW(draws[i](), engine::ArgumentOutOfRangeException) << "draw " << i << " from an empty pool";
    }
}

TEST(PlayerProgress, RegionStatesAreSetInPlaceOrAppended) {
    struct Case {
        const char* name;
        std::function<void(Areas&)> op;
        AreaId id;
        bool unlocked;
        bool captured;
        std::size_t entries;
        std::int32_t capturedCount;
    };
    // A region has one state at a time: capturing Arizona makes it no longer unlocked, and
    // unlocking it again takes the capture back, so the count of captured regions returns to 0. A
    // known region is changed in place and the list stays at 1, while an unknown one is appended
    // and makes it 2. Asking about an absent region answers false twice and adds nothing.
    const std::vector<Case> cases = {
        {"new record", [](Areas&) {}, AreaId::Arizona, true, false, 1, 0},
        {"capture", [](Areas& a) { a.RegisterCapturedArea(AreaId::Arizona); }, AreaId::Arizona, false, true, 1, 1},
        {"unlock a captured region",
         [](Areas& a) {
             a.RegisterCapturedArea(AreaId::Arizona);
             a.RegisterUnlockedArea(AreaId::Arizona);
         },
         AreaId::Arizona, true, false, 1, 0},
        {"capture an absent region", [](Areas& a) { a.RegisterCapturedArea(AreaId::Texas); }, AreaId::Texas, false,
         true, 2, 1},
        {"unlock an absent region", [](Areas& a) { a.RegisterUnlockedArea(AreaId::Utah); }, AreaId::Utah, true, false,
         2, 0},
        {"absent region", [](Areas&) {}, AreaId::Nevada, false, false, 1, 0},
    };
    for (const Case& c : cases) {
        Areas areas;
        c.op(areas);
        EXPECT_EQ(areas.IsAreaUnlocked(c.id), c.unlocked) << c.name;
        EXPECT_EQ(areas.IsAreaCaptured(c.id), c.captured) << c.name;
        EXPECT_EQ(areas.AreasDataList.size(), c.entries) << c.name;
        EXPECT_EQ(areas.GetCapturedAreasCount(), c.capturedCount) << c.name;
    }
}

TEST(PlayerProgress, MissionStepsTellTheStepsFirstThenTheRecordOnce) {
    PlayerProgress::MissionsData missions;
    std::vector<std::string> heard;
    missions.OnMissionDataChanged.Subscribe([&](std::shared_ptr<PlayerProgress::MissionsData::MissionData> data) {
        heard.push_back("mission " + ToString(data->Id) + " " + std::to_string(data->CompletedSteps.Value()));
    });

    // The mission has no entry yet, so this call creates it with 3 steps and tells the record's
    // listeners once.
    missions.IncrementMissionCompletedSteps(MissionId::FirstEscort, 3);
    EXPECT_EQ(heard, (std::vector<std::string>{"mission FirstEscort 3"}));
    auto data = missions.GetMissionData(MissionId::FirstEscort);
    ASSERT_NE(data, nullptr);
    // Subscribed only now because the entry, and with it its own event, did not exist before the
    // first increment.
    data->CompletedSteps.OnChanged.Subscribe([&](std::int32_t v) { heard.push_back("steps " + std::to_string(v)); });

    heard.clear();
    missions.IncrementMissionCompletedStep(MissionId::FirstEscort);
    missions.SetMissionCompletedSteps(MissionId::FirstEscort, 10);
    missions.SetMissionCompletedSteps(MissionId::ReachLevel4, 2);
    // For a known mission the entry's own event comes first and the record's second. The step goes
    // 3 + 1 = 4, then is set to 10. ReachLevel4 is new, so nobody has subscribed to its steps and
    // only the record is heard.
    EXPECT_EQ(heard, (std::vector<std::string>{"steps 4", "mission FirstEscort 4", "steps 10", "mission FirstEscort 10",
                                               "mission ReachLevel4 2"}));
    std::shared_ptr<PlayerProgress::MissionsData::MissionData> found;
    EXPECT_TRUE(missions.TryGetMissionData(MissionId::ReachLevel4, found));
    EXPECT_EQ(found->CompletedSteps.Value(), 2);
    EXPECT_FALSE(missions.TryGetMissionData(MissionId::Make6Upgrades, found));
    // A failed lookup also resets the out pointer, which still held ReachLevel4 from the call
    // before.
    EXPECT_EQ(found, nullptr);
}
