// The booted game's road of one recruit: recruited into the backpack and the gang, paid out at the base, then
// an arrest that costs the gang and the arrest window's way back to play; and a second run that resumes a saved
// gang and disguises the spy against a guard.
#include <stdexcept>

#include "EngineFixture.h"
#include "TemporaryDataDirectory.h"
#include "engine/assets/Catalogue.h"
#include "engine/assets/Manifest.h"
#include "engine/core/SceneManager.h"
#include "Infrastructure/IntroPlayed.h"
#include "game/GameScripts/Buildings/TownHall.h"
#include "game/GameScripts/Characters/Configs/CharactersConfig.h"
#include "game/GameScripts/Characters/Core/Guard.h"
#include "game/GameScripts/Characters/Core/Spy.h"
#include "game/GameScripts/Characters/Modules/Backpack.h"
#include "game/GameScripts/Characters/Modules/CharacterArrestMaker.h"
#include "game/GameScripts/Characters/Modules/CharacterRecruiter.h"
#include "game/GameScripts/Characters/Modules/Gang.h"
#include "game/GameScripts/Characters/Views/BackpackView.h"
#include "game/GameScripts/Infrastructure/Reporting/RunSummary.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Levels/Map.h"
#include "game/GameScripts/Services/AssetsProvider/IAssetsProvider.h"
#include "game/GameScripts/Services/ConfigsProvider/IConfigsProvider.h"
#include "game/GameScripts/Services/CurrencyManager/ICurrencyManager.h"
#include "game/GameScripts/Services/GameFactory/IGameFactory.h"
#include "game/GameScripts/Services/PlayerController/IPlayerController.h"
#include "game/GameScripts/Services/PlayerProgressManager/IPlayerProgressManager.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"
#include "game/GameScripts/Characters/Modules/CharacterCamouflage.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButton.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButtonTimer.h"
#include "game/GameScripts/UI/UI.h"
#include "game/GameScripts/UI/Windows/ArrestWindow.h"
#include "game/GameScripts/UI/Windows/HUD.h"

// Runs the whole game rather than a hand-built scene. SetUp prepares the content and a saved
// record, Boot starts the game on them and fetches the service pointers, and a test then drives
// play by placing people with Clone, raising button events and stepping frames.
class MainRoad : public EngineTest {
protected:
    // The order matters: the manifest is set and the record saved before Boot, because the boot
    // scene starts the game on what it finds at that moment.
    void SetUp() override {
        EngineTest::SetUp();
        engine::Catalogue::SetManifest(engine::Manifest::Load(SPYCITY_CONTENT_DIR));
        SaveRecordWithIntroPlayed();
        Boot();
    }

    // Boots the game on the saved record and waits for play.
    void Boot() {
        engine::SceneManager::LoadSceneAsync("Boot");
        // The load is asynchronous, so the game needs frames to get into play; 240 of them are 4 s
        // at 60 a second.
        Frames(240);
        locator = ServicesLocator::Instance();
        // Throwing stops here, before the next lines go through a null locator. GoogleTest reports
        // an exception from SetUp as a fatal failure and skips the test body.
        if (!locator) throw std::runtime_error("the game did not start");
        factory = locator->GetService<IGameFactory>();
        ui = locator->GetService<IUIFactory>()->UI();
        // The address of the manager's own progress, not a copy, so a test sees changes as the
        // game makes them and can write into the running game.
        record = &locator->GetService<IPlayerProgressManager>()->PlayerProgress();
    }

    // A person of the kind cloned from its template, with its services, at the point.
    template <class T>
    T* Clone(CharacterId id, engine::Vector3 at) {
        CharactersConfig* config = locator->GetService<IConfigsProvider>()->GetConfig<CharactersConfig>();
        T* made = nullptr;
        locator->GetService<IAssetsProvider>()->InstantiateAsync<T>(
            config->GetConfig(id).Get()->Template, [&made](T* clone) { made = clone; }, InjectionMethod::ObjectHierarchy);
        // The clone may arrive some frames after the request. The wait ends as soon as it does,
        // and after ten frames without one the method returns null, which the callers assert
        // against.
        for (int i = 0; i < 10 && !made; ++i) Frames(1);
        if (made) made->Teleport(at);
        return made;
    }
    // Asks the manager afresh at each call, so a value kept from before a payout can be compared
    // with a later one.
    std::uint64_t Amount(CurrencyId id) { return locator->GetService<ICurrencyManager>()->GetCurrency(id).Amount(); }

    // Built with the fixture, thus before SetUp saves the record, and destroyed after TearDown has
    // run.
    TemporaryDataDirectory data;
    // This pointer and the three below are null until Boot fills them, and the fixture does not
    // own what they point to.
    ServicesLocator* locator = nullptr;
    IGameFactory* factory = nullptr;
    UI* ui = nullptr;
    PlayerProgress* record = nullptr;
};

// The stages build on each other: the payout needs the recruit made first, and the arrest needs a
// fresh recruit to lose, so they cannot be reordered or split without setting that state up again.
TEST_F(MainRoad, ARecruitIsPaidAtTheBaseAndAnArrestCostsTheGangUntilTheWindowsNext) {
    Spy* spy = factory->Spy();
    ASSERT_NE(spy, nullptr);
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ui->HUD(), nullptr);
    EXPECT_TRUE(ui->HUD()->IsOpen()) << "play opened the HUD";
    BackpackView* bar = ui->HUD()->BackpackView();
    ASSERT_NE(bar, nullptr);
    // The HUD's bar must be the very view the spy's backpack uses, or the reward check further
    // down would look at the wrong one.
    ASSERT_EQ(spy->Backpack()->View(), bar);

    const engine::Vector3 start = spy->GetTransform().Position();
    Citizen* student = Clone<Citizen>(CharacterId::Student, start + engine::Vector3(1.5f, 0, 0));
    ASSERT_NE(student, nullptr);
    // The spy stands still and the student is 1.5 away, so recruiting starts by itself. The loop
    // ends at the first recruited frame and gives up after 180, which is 3 s.
    for (int i = 0; i < 180 && !student->IsRecruited(); ++i) Frames(1);
    ASSERT_TRUE(student->IsRecruited());
    Frames(2);
    // Contains returns whether the kind is carried and writes the number into this variable.
    std::int32_t carried = 0;
    EXPECT_TRUE(record->Backpack->Contains(CharacterId::Student, carried));
    EXPECT_EQ(carried, 1);
    ASSERT_EQ(spy->Gang()->Members().size(), 1u);
    // The first slot is straight behind the leader, half a unit back.
    EXPECT_EQ(spy->Gang()->Members()[0].slot, engine::Vector3(0, 0, -0.5f));
    EXPECT_EQ(bar->Reward().Currencies.size(), 2u) << "the bar shows the carried reward";

    // The base pays: Bills 10 and Experience 20 for a student.
    const std::uint64_t bills = Amount(CurrencyId::Bills);
    // Both balances are read before the spy moves, so the checks below measure the payout alone,
    // whatever the player owned at the start.
    const std::uint64_t experience = Amount(CurrencyId::Experience);
    TownHall* base = factory->Map()->Base();
    ASSERT_NE(base, nullptr);
    // Arriving near the base is enough to be paid; no button or window is involved.
    spy->Teleport(base->GetTransform().Position() + engine::Vector3(0, 0, -2));
    Frames(3);
    EXPECT_EQ(Amount(CurrencyId::Bills), bills + 10);
    EXPECT_EQ(Amount(CurrencyId::Experience), experience + 20);
    EXPECT_TRUE(record->Backpack->Items.empty());
    EXPECT_TRUE(spy->Gang()->Members().empty()) << "the gang walked in";

    // A recruit, then a guard that sees the spy: the arrest costs the gang.
    spy->Teleport(start);
    // The spy is back at its first position with an empty backpack, so the janitor and the guard
    // can be placed by offsets from start.
    Frames(2);
    Citizen* janitor = Clone<Citizen>(CharacterId::Janitor, start + engine::Vector3(-1.5f, 0, 0));
    ASSERT_NE(janitor, nullptr);
    for (int i = 0; i < 180 && !janitor->IsRecruited(); ++i) Frames(1);
    ASSERT_TRUE(janitor->IsRecruited());
    // The guard comes in only after the janitor is recruited. Made earlier, it could arrest a spy
    // with nothing to lose, and the empty backpack and gang below would prove nothing.
    Guard* guard = Clone<Guard>(CharacterId::Policeman, start + engine::Vector3(0, 0, 3.0f));
    ASSERT_NE(guard, nullptr);
    // 3 s of the policeman plus the disguise's 1.
    for (int i = 0; i < 400 && !spy->ArrestMaker()->IsHeld(); ++i) Frames(1);
    // The expected 4 s are 240 frames; the limit of 400 leaves slack, and the loop stops at the
    // first frame the spy is held.
    ASSERT_TRUE(spy->ArrestMaker()->IsHeld());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Time to arrest"));
    Frames(2);
    EXPECT_TRUE(record->Backpack->Items.empty());
    EXPECT_TRUE(spy->Gang()->Members().empty());
    // Player control is off while the arrest window is open, and comes back with the Next button
    // below.
    EXPECT_FALSE(locator->GetService<IPlayerController>()->IsEnabled());
    ArrestWindow* window = ui->ArrestWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsOpen());

    // Raises the button's own event instead of simulating a pointer, so the handlers run without
    // any screen input.
    window->NextButton()->OnClickUp.Raise();
    Frames(3);
    // Compares x and z only, leaving the height out of the check.
    EXPECT_EQ(spy->GetTransform().Position().x, factory->Map()->RespawnPoint()->Position().x);
    EXPECT_EQ(spy->GetTransform().Position().z, factory->Map()->RespawnPoint()->Position().z);
    EXPECT_TRUE(ui->HUD()->IsOpen());
    EXPECT_TRUE(locator->GetService<IPlayerController>()->IsEnabled());
    // The guard still stands near the place of the arrest. Both ends of the relation must be
    // cleared: its list of arrestables and the spy's count of arresters.
    EXPECT_EQ(guard->ArrestablesCount(), 0u) << "no guard watches the respawned spy";
    EXPECT_EQ(spy->ArrestMaker()->ArrestersCount(), 0u);

    // The same end state is read once more through the JSON summary, which checks the report
    // against the game.
    const nlohmann::json summary = RunSummary::Collect();
    EXPECT_EQ(summary["window"], "HUD");
    EXPECT_EQ(summary["gang"]["members"], 0);
    EXPECT_EQ(summary["backpack"]["items"].size(), 0u);
    EXPECT_EQ(summary["health"]["current"], 100.0);
    EXPECT_EQ(summary["arrest"]["held"], false);
    EXPECT_EQ(summary["camouflage"]["unlocked"], false);
    // This count and the seven spawn points below come from the content, so adding a quest or a
    // point there changes these numbers.
    ASSERT_EQ(summary["quests"].size(), 13u);
    EXPECT_EQ(summary["quests"][0]["id"], "FirstRecruits");
    EXPECT_EQ(summary["quests"][0]["state"], "Available");
    EXPECT_EQ(summary["quests"][1]["state"], "Locked");
    ASSERT_EQ(summary["spawnPoints"].size(), 7u);
    EXPECT_EQ(summary["spawnPoints"][0]["region"], "Arizona");
    EXPECT_EQ(summary["spawnPoints"][0]["shown"], 8);
    // With five people to a point, as in SpawnPointTest, eight shown points hold 40; the bound of
    // 38 leaves room for two gone.
    EXPECT_GE(summary["spawnPoints"][0]["people"], 38) << "Arizona full but for the gang's recruits";
    EXPECT_EQ(summary["spawnPoints"][1]["shown"], 0) << "Utah is locked";
    // Covers the whole run from boot to summary, as the log is not cleared in between.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// A second run, from a record with two students carried and the camouflage unlocked.
class MainRoadSecondRun : public MainRoad {
protected:
    // Calls EngineTest::SetUp and not MainRoad's, which would save its own record and boot the
    // game before this one is written.
    void SetUp() override {
        EngineTest::SetUp();
        engine::Catalogue::SetManifest(engine::Manifest::Load(SPYCITY_CONTENT_DIR));
        PlayerProgress saved(1);
        saved.IsIntroPlayed = true;
        saved.Backpack->AddItem(CharacterId::Student);
        saved.Backpack->AddItem(CharacterId::Student);
        saved.CamoSkill->IsUnlocked.SetSilent(true);
        // Saved under the progress manager's own key, so that Boot finds this record.
        engine::SaveStore::Default().Save(PlayerProgressManager::ProgressKey, saved);
        Boot();
    }
};

TEST_F(MainRoadSecondRun, TheSavedGangComesBackInItsSlotsAndTheDisguiseHoldsOffTheGuard) {
    Spy* spy = factory->Spy();
    ASSERT_NE(spy, nullptr);
    // Nobody is recruited in this test: both members come from the saved backpack during Boot.
    ASSERT_EQ(spy->Gang()->Members().size(), 2u);
    EXPECT_EQ(spy->Gang()->Members()[0].slot, engine::Vector3(0, 0, -0.5f));
    EXPECT_EQ(spy->Gang()->Members()[1].slot, engine::Vector3(-0.5f, 0, -0.5f));
    std::int32_t carried = 0;
    EXPECT_TRUE(record->Backpack->Contains(CharacterId::Student, carried));
    // A restore that also put its members into the backpack would count the two students twice and
    // give 4.
    EXPECT_EQ(carried, 2) << "not added to the backpack again";

    HyperCasualButtonTimer* button = ui->HUD()->CamouflageButton();
    ASSERT_NE(button, nullptr);
    // The saved record has the camouflage unlocked, which is what makes the button usable here.
    ASSERT_TRUE(button->IsInteractive());
    button->OnClickUp.Raise();
    ASSERT_TRUE(spy->Camouflage()->IsCamouflaged());
    const engine::Vector3 at = spy->GetTransform().Position();
    Guard* guard = Clone<Guard>(CharacterId::Policeman, at + engine::Vector3(0, 0, 3.0f));
    ASSERT_NE(guard, nullptr);
    Frames(120);
    // Two seconds on, the guard does have the spy in its list, so the missing arrest below is due
    // to the disguise and not to a guard that failed to notice.
    EXPECT_EQ(guard->ArrestablesCount(), 1u);
    EXPECT_FALSE(spy->ArrestMaker()->IsRunning()) << "no arrest while disguised";
    // 0.01 s is shorter than a frame of 1/60 s, so the disguise runs out without the test waiting
    // for its full length.
    record->CamoSkill->CamouflageTime.SetValue(0.01f);
    for (int i = 0; i < 400 && !spy->ArrestMaker()->IsHeld(); ++i) Frames(1);
    EXPECT_TRUE(spy->ArrestMaker()->IsHeld()) << "one when it ends";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}
