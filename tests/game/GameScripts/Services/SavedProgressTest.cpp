/*
 * Checks that the player's progress survives being written to disk and read back, using real files
 * in a temporary folder. The fixture points the data directory at that folder, drops the default
 * stores, registers a small set of services in a locator and injects them. A test then changes the
 * live record or writes save.json itself, and reads the result through a new manager once the
 * stores have been dropped again, so that nothing held in memory can pass for stored data. Saving
 * is driven either directly or by raising a loss of focus, which counts only outside the
 * initialization state.
 */
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/JsonWriter.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveStore.h"
#include "game/GameScripts/Infrastructure/Services/ISaveable.h"
#include "game/GameScripts/Infrastructure/Services/ServicesInjector.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Infrastructure/States/GameStateMachine.h"
#include "game/GameScripts/Infrastructure/States/InitializationState.h"
#include "game/GameScripts/Services/PlayerProgressManager/PlayerProgressManager.h"
#include "game/GameScripts/Services/SaveLoadManager/SaveLoadManager.h"
#include "tests/engine/storage/TemporaryFolder.h"

namespace {

// Start-up's own work is not under test here: only which state is current.
struct QuietInitialization : InitializationState {
    void Enter() override {}
};
struct PlayState : IState {
    void Enter() override {}
    void Exit() override {}
};

// Copies its state into the record when asked to save, as the game factory does with the spy's pose.
struct SpyPoseSaver : IService, ISaveable {
    // Set by the test, not by injection. It must be set before the first save, because Save
    // follows it without a check.
    IPlayerProgressManager* progress = nullptr;
    engine::Vector3 position;
    engine::Quaternion rotation;
    void Load() override {}
    // Changes the live record and writes no file. The pose therefore reaches the disk only if the
    // progress manager writes its record after this has run.
    void Save() override {
        progress->PlayerProgress().PlayerPosition = position;
        progress->PlayerProgress().PlayerRotation = rotation;
    }
};
struct BrokenSaver : IService, ISaveable {
    void Load() override {}
    // Gives the save loop an exception to survive. The test looks for this text in the log and for
    // the other data in the file.
    void Save() override { throw engine::InvalidOperationException("the sound manager lost its mixer"); }
};

// Compares floats by their bits, because == takes -0.0f and 0.0f as equal and would miss a lost
// sign. The copy through memcpy is the well-defined way to read a float's bytes as an integer.
std::uint32_t Bits(float f) {
    std::uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

// Whole records are compared as JSON, so that nested records count by their contents and not by
// the pointers that hold them.
nlohmann::json JsonOf(PlayerProgress progress) { return engine::ToJson(progress); }

}  // namespace

REGISTER_INJECTION(QuietInitialization, InitializationState)
REGISTER_INJECTION(PlayState, void)

class SavedProgress : public EngineTest {
protected:
    // The order matters. The directory is redirected before the stores are dropped, so that the
    // next default store opens in the temporary folder, and injection comes last, when the
    // services that may be looked up are all registered.
    void SetUp() override {
        EngineTest::SetUp();
        engine::DataDirectory::SetOverride(folder.Path());
        ResetStores();
        auto* object = engine::GameObject::Create("locator");
        locator = object->AddComponent<ServicesLocator>();
        machine = object->AddComponent<GameStateMachine>();
        // Sits on a child of the locator's object, while the state machine shares the object
        // itself.
        saveLoad = engine::GameObject::Create("save", &object->GetTransform())->AddComponent<SaveLoadManager>();
        locator->BecomeInstance();
        locator->RegisterServiceBehaviour<ServicesLocator>();
        locator->RegisterService<GameStateMachine>(machine);
        locator->RegisterServiceBehaviour<SaveLoadManager>();
        // Registered under its interface, with ownership passing to the locator. The fixture keeps
        // a plain pointer to the concrete type.
        progress = locator->RegisterService<IPlayerProgressManager>(std::make_unique<PlayerProgressManager>());
        InjectAll();
    }
    // The stores are dropped while the override still holds, and the override is then cleared, so
    // that the next test inherits neither a store on this folder nor the folder itself.
    void TearDown() override {
        ResetStores();
        engine::DataDirectory::SetOverride({});
        EngineTest::TearDown();
    }
    static void ResetStores() {
        engine::SaveStore::ResetDefault();
        engine::Preferences::ResetDefault();
    }
    // Runs once, from SetUp. A service that a test registers later is not injected unless the test
    // does it, which is why the pose saver gets its pointer by hand.
    void InjectAll() {
        for (IService* service : locator->Services()) {
            ServicesInjector::Inject(static_cast<IInjectable*>(service), InjectionMethod::ClassHierarchy);
        }
    }
    void WriteSave(const nlohmann::json& file) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the stores are dropped and the file can be read again.
        std::ofstream(folder / "save.json") << file.dump();
        ResetStores();
    }
    // What a later run reads: the store's file read afresh by a new manager.
    PlayerProgress Reload() {
        // The reader stands outside the locator, so it has to be injected here before it can load.
        // The record goes back by value and outlives the reader.
        ResetStores();
        PlayerProgressManager reader;
        ServicesInjector::Inject(static_cast<IInjectable*>(&reader), InjectionMethod::ClassHierarchy);
        reader.Load();
        return reader.PlayerProgress();
    }
    bool SaveFileExists() const { return std::filesystem::exists(folder / "save.json"); }
    // Raises the event that a platform's loss of focus would raise, so that the tests go through
    // SaveLoadManager's own handler.
    void LoseFocus() { engine::World::Get().RaiseApplicationFocus(false); }

    // Being a member, the folder is removed only after TearDown has let go of the stores that use
    // it.
    TemporaryFolder folder;
    ServicesLocator* locator = nullptr;
    GameStateMachine* machine = nullptr;
    SaveLoadManager* saveLoad = nullptr;
    PlayerProgressManager* progress = nullptr;
};

TEST_F(SavedProgress, AnEmptyStoreGivesANewRecordThatReadsBackUnchanged) {
    progress->Load();
    EXPECT_EQ(JsonOf(progress->PlayerProgress()), JsonOf(PlayerProgress(1)));
    EXPECT_FALSE(SaveFileExists()) << "loading writes nothing";
    progress->Save();
    EXPECT_EQ(JsonOf(Reload()), JsonOf(PlayerProgress(1)));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << "a complete record needs no repair";
}

// The values sit at the edges of their types, where a detour through a narrower or signed type, or
// through too few decimal digits, would show.
TEST_F(SavedProgress, EveryMemberIsReadBackExactly) {
    progress->Load();
    PlayerProgress& p = progress->PlayerProgress();
    p.CurrentLevelNumber = std::numeric_limits<std::int32_t>::max();
    p.CurrentLevelIndex = std::numeric_limits<std::int32_t>::min();
    p.IsVibroEnabled = false;
    p.IsSoundEnabled = false;
    p.IsIntroPlayed = true;
    // 0.1f has no exact binary form, -3.4028235e38f is the lowest finite float, and 1.0e-45f
    // rounds to the smallest one above zero.
    p.PlayerPosition = {0.1f, -3.4028235e38f, 1.0e-45f};
    p.PlayerRotation = {1.0f / 3.0f, -0.0f, 0.7071068f, 1.17549435e-38f};
    p.CurrentHealth = 99.99f;
    // The largest unsigned value does not fit a signed 64-bit integer, and a double would round it
    // and its neighbour below to the same number.
    p.Currencies->BillsAmount = std::numeric_limits<std::uint64_t>::max();
    p.Currencies->IntelAmount = std::numeric_limits<std::uint64_t>::max() - 1;
    p.Currencies->GemsAmount = 1ull << 63;
    p.Currencies->ExperienceAmount = 9007199254740993ull;  // not a double
    // Upgrades start at level 1, so one step up gives the 2 expected after reading.
    p.PlayerUpgrades->LevelUp(UpgradeId::MaxHealth);
    auto quest = p.Quests->AddQuestData(QuestId::SharksRecruits);
    quest->State = Quest::State::Finished;
    quest->CurrentStageNumber = 2;
    quest->AddStageCompletedSteps(1, 0.3f, 10);
    quest->AddStageCompletedSteps(2, 7, 10);
    p.Backpack->AddItem(CharacterId::SharkMan);
    p.Backpack->AddItem(CharacterId::SharkMan);
    // The repeated choice and the None between are deliberate: the list has to come back in this
    // order with nothing merged or dropped.
    p.Choices->SetAvailableChoices({ChoiceId::FundingYourOperations, ChoiceId::None, ChoiceId::FundingYourOperations});
    p.Areas->RegisterCapturedArea(AreaId::Arizona);
    p.Areas->RegisterUnlockedArea(AreaId::Texas);
    p.Areas->IsFirstAreaStarted = true;
    p.Missions->SetMissionCompletedSteps(MissionId::ReachLevel4, -5);
    p.CamoSkill->IsUnlocked.SetValue(true);
    p.CamoSkill->CamouflageTime.SetValue(0.1f);
    p.CamoSkill->RecoveryTime.SetValue(123456.79f);
    p.CamoSkill->CamoModelIndex = 3;
    p.CamoSkill->RecoveryStartTime = engine::DateTime::MaxValue;
    progress->Save();

    PlayerProgress read = Reload();
    EXPECT_EQ(JsonOf(read), JsonOf(p));
    // The comparison above puts both records through the same writer, so a loss in the writer
    // would be equal on both sides. These checks look at the values themselves.
    EXPECT_EQ(read.Currencies->BillsAmount, std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(read.Currencies->ExperienceAmount, 9007199254740993ull);
    EXPECT_EQ(Bits(read.PlayerPosition.x), Bits(0.1f));
    EXPECT_EQ(Bits(read.PlayerPosition.z), Bits(1.0e-45f));
    EXPECT_EQ(Bits(read.PlayerRotation.y), Bits(-0.0f));
    EXPECT_EQ(Bits(read.CamoSkill->RecoveryTime.Value()), Bits(123456.79f));
    EXPECT_EQ(read.PlayerUpgrades->GetUpgradeLevel(UpgradeId::MaxHealth)->Value(), 2);
    ASSERT_EQ(read.Quests->QuestsDataList.size(), 1u);
    EXPECT_EQ(Bits(read.Quests->QuestsDataList[0]->GetStageCompletedSteps(1)), Bits(0.3f));
    EXPECT_EQ(read.Areas->AreasDataList.size(), 2u);
    EXPECT_EQ(read.CamoSkill->RecoveryStartTime, engine::DateTime::MaxValue);
}

// A new record's rotation is all zeros, not the identity, whose w is 1. Reading must not turn it
// into a usable rotation, nor replace the zero time with another one.
TEST_F(SavedProgress, TheZeroDateTimeAndZeroRotationStayZero) {
    progress->Load();
    progress->Save();
    PlayerProgress read = Reload();
    EXPECT_EQ(read.CamoSkill->RecoveryStartTime.Ticks(), 0);
    EXPECT_EQ(Bits(read.PlayerRotation.w), Bits(0.0f));
}

TEST_F(SavedProgress, AbsentNestedRecordsAreRepairedAndPresentListsKeptAsStored) {
    // The library takes a braced list of pairs that start with a string as an object, and other
    // braced lists as arrays. The empty list is spelled out with array(), since bare braces would
    // not give one.
    WriteSave({{"progress",
                {{"CurrentLevelNumber", 4},
                 {"IsSoundEnabled", false},
                 {"PlayerUpgrades",
                  {{"UpgradesData",
                    {{{"Id", 6}, {"Level", {{"value", 9}}}},
                     {{"Id", 0}, {"Level", {{"value", 3}}}},
                     {{"Id", 0}, {"Level", {{"value", 5}}}}}}}},
                 {"Areas", {{"AreasDataList", nlohmann::json::array()}}},
                 {"Missions", {{"MissionsDataList", {{{"Id", 69}, {"CompletedSteps", {{"value", 2}}}}}}}}}}});
    progress->Load();
    PlayerProgress& p = progress->PlayerProgress();
    EXPECT_EQ(p.CurrentLevelNumber, 4);
    EXPECT_FALSE(p.IsSoundEnabled);
    EXPECT_TRUE(p.IsVibroEnabled) << "an absent value keeps its default";

    // Repaired parts are measured against a new record rather than written-out values, so the test
    // still holds if the starting values change.
    PlayerProgress fresh(1);
    EXPECT_EQ(engine::ToJson(*p.Currencies), engine::ToJson(*fresh.Currencies));
    EXPECT_EQ(engine::ToJson(*p.Quests), engine::ToJson(*fresh.Quests));
    EXPECT_EQ(engine::ToJson(*p.Backpack), engine::ToJson(*fresh.Backpack));
    EXPECT_EQ(engine::ToJson(*p.Choices), engine::ToJson(*fresh.Choices));
    EXPECT_EQ(engine::ToJson(*p.CamoSkill), engine::ToJson(*fresh.CamoSkill));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "had no CamoSkill"));

    EXPECT_TRUE(p.Areas->AreasDataList.empty()) << "a stored empty region list gets no Arizona";
    // Unlike the upgrades, a stored mission list is not filled up: its one entry stays alone.
    ASSERT_EQ(p.Missions->MissionsDataList.size(), 1u);
    EXPECT_EQ(p.Missions->MissionsDataList[0]->Id, MissionId::ReachLevel4);

    // Stored entries keep their order and duplicates; the upgrades missing from the list join at level 1.
    std::vector<std::pair<UpgradeId, std::int32_t>> upgrades;
    // Flattened into pairs so that order, duplicates and levels are all settled by one comparison.
    for (const auto& u : p.PlayerUpgrades->UpgradesData) upgrades.emplace_back(u->Id, u->Level.Value());
    EXPECT_EQ(upgrades, (std::vector<std::pair<UpgradeId, std::int32_t>>{
                            {UpgradeId::MaxHealth, 9},
                            {UpgradeId::RecruitingSpeed, 3},
                            {UpgradeId::RecruitingSpeed, 5},
                            {UpgradeId::BackpackSize, 1},
                            {UpgradeId::MaxSimultaneousRecruitsCount, 1},
                            {UpgradeId::MovementSpeed, 1},
                            {UpgradeId::DisguiseStrength, 1},
                            {UpgradeId::RecruitingRange, 1},
                        }));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no level for BackpackSize"));
}

// Each case stores one bad value, loads it, checks what became of it and its neighbours, and then
// saves to see that the original file was set aside.
TEST_F(SavedProgress, UnreadableValuesTakeTheirDefaultsAndTheRestIsKept) {
    struct Case {
        const char* name;
        nlohmann::json stored;
        std::function<void(const PlayerProgress&)> check;
    };
    // The index case stores 1 shifted left by 40, which is 1099511627776 and far above the 32-bit
    // limit of 2147483647. It must give the default -1, not the 0 left by cutting off the upper
    // bits.
    const std::vector<Case> cases = {
        {"wrong type",
         {{"CurrentLevelNumber", 3}, {"IsSoundEnabled", "off"}},
         [](const PlayerProgress& p) {
             // The readable number beside the bad one is kept, while the text "off" is not taken
             // as false: the switch goes back to its default, on.
             EXPECT_EQ(p.CurrentLevelNumber, 3);
             EXPECT_TRUE(p.IsSoundEnabled);
         }},
        {"not a value of the enumeration",
         {{"Areas", {{"AreasDataList", {{{"Id", 2}, {"State", 7}}}}}}},
         [](const PlayerProgress& p) {
             // The entry itself survives because its Id can be read; only the unknown State falls
             // back.
             ASSERT_EQ(p.Areas->AreasDataList.size(), 1u);
             EXPECT_EQ(p.Areas->AreasDataList[0]->Id, AreaId::Utah);
             EXPECT_EQ(p.Areas->AreasDataList[0]->State, Area::AreaState::Unlocked) << "the entry's default stays";
         }},
        {"out of range", {{"CamoSkill", {{"CamoModelIndex", 1ll << 40}}}},
         [](const PlayerProgress& p) { EXPECT_EQ(p.CamoSkill->CamoModelIndex, -1); }},
        {"a nested record that is not a record", {{"Backpack", 12}, {"CurrentHealth", 5.5}},
         [](const PlayerProgress& p) {
             // The number 12 in place of the backpack gives an empty backpack, not a null pointer.
             // 5.5 has an exact float form, so plain equality is enough.
             ASSERT_NE(p.Backpack, nullptr);
             EXPECT_TRUE(p.Backpack->Items.empty());
             EXPECT_EQ(p.CurrentHealth, 5.5f);
         }},
        {"a record that is not a record", 17, [](const PlayerProgress& p) {
             EXPECT_EQ(JsonOf(p), JsonOf(PlayerProgress(1)));
         }},
        // A list entry that cannot be read is left out, rather than enter the game as a made-up one.
        {"a list entry that is not a value of the enumeration", {{"Choices", {{"AvailableChoices", {1, 99, 2}}}}},
         [](const PlayerProgress& p) {
             // From 1, 99 and 2 the middle one is dropped, and the other two keep their order.
             EXPECT_EQ(p.Choices->AvailableChoices, (std::vector<ChoiceId>{ChoiceId::Random, ChoiceId::Sequential}));
         }},
        {"a list entry that is not a record", {{"Quests", {{"QuestsDataList", {5, {{"Id", 2}}}}}}},
         [](const PlayerProgress& p) {
             // The bare 5 is dropped and the record after it is still read, so one bad entry does
             // not end the list.
             ASSERT_EQ(p.Quests->QuestsDataList.size(), 1u);
             EXPECT_EQ(p.Quests->QuestsDataList[0]->Id, QuestId::BoxersRecruits);
         }},
    };
    for (const Case& c : cases) {
        // The log and the folder start empty for each case; otherwise a warning or a set-aside
        // copy from the case before would satisfy or spoil the checks below.
        log.Clear();
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directory(folder.Path());
        nlohmann::json stored = {{"progress", c.stored}};
        WriteSave(stored);
        progress->Load();
        c.check(progress->PlayerProgress());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "progress")) << c.name << ": the problem is named";

        // The save that writes the defaults keeps the file as it was beside it.
        progress->Save();
        std::vector<std::filesystem::path> copies;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            // Matched by its beginning only, as the test does not rely on how the name ends.
            if (entry.path().filename().string().starts_with("save.json.corrupt-")) copies.push_back(entry.path());
        }
        ASSERT_EQ(copies.size(), 1u) << c.name;
        std::ifstream in(copies[0]);
        // The copy must hold the file as stored, with the bad value still in it, although the new
        // save.json holds the default.
        EXPECT_EQ(nlohmann::json::parse(in), stored) << c.name;
    }
}

TEST_F(SavedProgress, ASaveThatDoesNotReachTheDiskIsReportedOnceWithThePath) {
    // Focus loss saves nothing during initialization, so the machine has to be in another state
    // for the write to be tried at all.
    machine->AddState<PlayState>();
    machine->Enter<PlayState>();
    progress->Load();
    EXPECT_FALSE(saveLoad->LastFocusSaveFailed()) << "before any loss of focus";

    // A folder where the temporary file goes makes every write fail, even for root.
    std::filesystem::create_directory(folder / "save.json.tmp");
    log.Clear();
    LoseFocus();
    EXPECT_TRUE(saveLoad->LastFocusSaveFailed());
    int reports = 0;
    for (const auto& entry : log.Entries()) {
        // The condition is a bool that adds 0 or 1, so this counts the entries that are errors and
        // also carry the text.
        reports += entry.level == engine::LogLevel::Error && entry.message.find("was not saved") != std::string::npos;
    }
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"progress\" was not saved to \"" +
                                                          (folder / "save.json").string() + "\""));
    EXPECT_FALSE(SaveFileExists());

    // With the obstacle gone the same event succeeds, and the flag must follow the latest attempt
    // rather than stay set.
    std::filesystem::remove(folder / "save.json.tmp");
    LoseFocus();
    EXPECT_FALSE(saveLoad->LastFocusSaveFailed()) << "the next loss of focus saved";
    EXPECT_TRUE(SaveFileExists());
}

TEST_F(SavedProgress, ADamagedFileIsSetAsideAndANewRecordStarts) {
    // The text breaks off before its closing braces, so nothing in it can be used, not even the
    // level 9. It is written by hand because WriteSave can only produce well-formed JSON.
    std::ofstream(folder / "save.json") << "{\"progress\": {\"CurrentLevelNumber\": 9";
    ResetStores();
    progress->Load();
    EXPECT_EQ(JsonOf(progress->PlayerProgress()), JsonOf(PlayerProgress(1)));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "save.json"));
}

TEST_F(SavedProgress, NothingIsSavedWhileInitialising) {
    machine->AddState<InitializationState, QuietInitialization>();
    machine->Enter<InitializationState>();
    progress->Load();
    // Gives the record a change worth saving, so that a missing file means the save was held back.
    progress->PlayerProgress().CurrentLevelNumber = 5;
    LoseFocus();
    EXPECT_FALSE(SaveFileExists());
}

TEST_F(SavedProgress, LosingFocusInPlaySavesEverySaveableAndTheRecordLast) {
    // Registered after the progress manager, as the game factory is; one saveable failing costs nothing else.
    auto* broken = locator->RegisterService<BrokenSaver>(std::make_unique<BrokenSaver>());
    // Registered after the broken saver, so its pose is stored only if saving goes on past the
    // exception.
    auto* pose = locator->RegisterService<SpyPoseSaver>(std::make_unique<SpyPoseSaver>());
    (void)broken;
    pose->progress = progress;
    pose->position = {12.5f, 0.0f, -40.25f};
    // A turn of 45 degrees about the y axis: 0.38268343 and 0.9238795 are the sine and cosine of
    // half that angle.
    pose->rotation = {0.0f, 0.38268343f, 0.0f, 0.9238795f};
    machine->AddState<InitializationState, QuietInitialization>();
    machine->AddState<PlayState>();
    machine->Enter<InitializationState>();
    progress->Load();
    machine->Enter<PlayState>();
    progress->PlayerProgress().Currencies->BillsAmount = 250;

    engine::World::Get().RaiseApplicationFocus(true);
    EXPECT_FALSE(SaveFileExists()) << "regaining focus saves nothing";
    LoseFocus();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "lost its mixer"));
    PlayerProgress read = Reload();
    // Holds only if the record was written after the pose saver ran, although the progress manager
    // was registered first. Written earlier, the file would have the old position.
    EXPECT_EQ(read.PlayerPosition, pose->position);
    EXPECT_EQ(read.PlayerRotation.y, pose->rotation.y);
    EXPECT_EQ(read.Currencies->BillsAmount, 250u);
}

TEST_F(SavedProgress, ClearingAllSavesDeletesTheFilesAndStartsANewRecord) {
    progress->Load();
    // Copies the record's pointer to its upgrades, which keeps them alive when the record is
    // replaced below.
    auto heldUpgrades = progress->PlayerProgress().PlayerUpgrades;
    heldUpgrades->LevelUp(UpgradeId::BackpackSize);
    progress->Save();
    // A preference that has nothing to do with the progress record, to show that clearing reaches
    // that store too.
    engine::Preferences::Default().SetInt("fake.lb.rank", 40);
    engine::Preferences::Default().Save();

    saveLoad->ClearAllSaves();
    EXPECT_FALSE(SaveFileExists());
    // Dropped first, so that the key is looked for in what is on disk and not in values still in
    // memory.
    engine::Preferences::ResetDefault();
    EXPECT_FALSE(engine::Preferences::Default().HasKey("fake.lb.rank"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Saves are deleted!"));
    // The manager stays the same and now holds a new record, so callers must fetch nested records
    // again after clearing.
    EXPECT_EQ(JsonOf(progress->PlayerProgress()), JsonOf(PlayerProgress(1)));
    EXPECT_EQ(heldUpgrades->GetUpgradeLevel(UpgradeId::BackpackSize)->Value(), 2)
        << "a nested record taken from the old record is kept";
}

TEST_F(SavedProgress, SaveLoadManagerStoresPlainValuesUnderTheirKeys) {
    saveLoad->Save("TimerRealtime3.Duration", 2.5f);
    saveLoad->Save("TimerRealtime3.StartTime", engine::DateTime::FromTicks(638000000000000000));
    ResetStores();
    EXPECT_EQ(saveLoad->Load("TimerRealtime3.Duration", 0.0f), 2.5f);
    EXPECT_EQ(saveLoad->Load("TimerRealtime3.StartTime", engine::DateTime()).Ticks(), 638000000000000000);
    // This key was never stored, so the caller's own default, 7, comes back. The type of that
    // argument also selects which kind of value is read.
    EXPECT_EQ(saveLoad->Load("TimerRealtime4.Duration", 7.0f), 7.0f);
}
