// The mission kinds in the booted game, on the content's chain: the first mission runs from the start, and
// each test plays the chain's missions as the spy's recruiter, gang, upgrades and currencies raise them.
#include <gtest/gtest.h>

#include <cstdint>

#include "BootedGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/AssetsHyperCasualTemplate/Tutorials/Scripts/TutorialViewMask.h"
#include "game/GameScripts/UI/Windows/QuestTargetWindow.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButtonPrice.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButtonTimer.h"
#include "game/GameScripts/AttractAttentionAnimations/AttractAnimationSplash.h"
#include "game/GameScripts/Buildings/TownHall.h"
#include "game/GameScripts/Characters/Core/Citizen.h"
#include "game/GameScripts/Characters/Core/Spy.h"
#include "game/GameScripts/Characters/Modules/CharacterRecruiter.h"
#include "game/GameScripts/Characters/Modules/Gang.h"
#include "game/GameScripts/Currency/Currency.h"
#include "game/GameScripts/Indicators/IndicatorHome.h"
#include "game/GameScripts/Infrastructure/Common/PlayerProgress.h"
#include "game/GameScripts/Missions/Core/Mission.h"
#include "game/GameScripts/Missions/Core/MissionConfig.h"
#include "game/GameScripts/PlayerUpgrades/PlayerUpgradesPopup.h"
#include "game/GameScripts/PlayerUpgrades/PlayerUpgradesPopupItem.h"
#include "game/GameScripts/Services/CurrencyManager/ICurrencyManager.h"
#include "game/GameScripts/Services/GameFactory/IGameFactory.h"
#include "game/GameScripts/Services/MissionsManager/IMissionsManager.h"
#include "game/GameScripts/Services/PlayerProgressManager/IPlayerProgressManager.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButton.h"
#include "game/GameScripts/UI/UI.h"
#include "game/GameScripts/UI/Windows/HUD.h"

// Recruit and Deliver raise events for the running mission and let two frames pass. Complete and
// CompleteFrom only write the saved record, so the chain follows them at the next Restart.
class MissionKindsInTheGame : public BootedGame {
protected:
    // The boot must run far enough for the first mission to be under way, since some tests expect
    // FirstRecruiting as current without starting anything.
    int BootFrames() const override { return 240; }
    void SetUp() override {
        BootedGame::SetUp();
        missions = locator->GetService<IMissionsManager>();
        factory = locator->GetService<IGameFactory>();
        ui = locator->GetService<IUIFactory>();
        currencies = locator->GetService<ICurrencyManager>();
        progress = locator->GetService<IPlayerProgressManager>();
        if (!missions || !factory || !factory->Spy() || !ui || !ui->UI() || !ui->UI()->HUD())
            throw std::runtime_error("the game has no missions, spy or HUD");
        // Neither citizen is ever activated. They only carry an id into the recruiter's event: the
        // student is the kind the first mission counts, the girl the kind it must ignore.
        student = engine::GameObject::Create("a student");
        student->SetActive(false);
        student->AddComponent<Citizen>()->SetId(CharacterId::Student);
        girl = engine::GameObject::Create("a girl");
        girl->SetActive(false);
        girl->AddComponent<Citizen>()->SetId(CharacterId::Girl);
    }
    ::Spy& Spy() const { return *factory->Spy(); }
    HUD& Hud() const { return *ui->UI()->HUD(); }
    // Takes the upgrades button as the sign for the whole HUD. That does not hold during the first
    // upgrade mission, which shows this button while others stay hidden.
    bool HudShown() const { return Hud().PlayerUpgradesButton()->GetGameObject().ActiveSelf(); }
    // The search takes in inactive children, because the recruiting mission switches the indicator
    // off and the tests must still find it.
    IndicatorHome& Home() const { return *Spy().GetComponentInChildren<IndicatorHome>(true); }
    // ReachLevel4 is given when there is no current mission. No test here expects that id, so the
    // comparison then fails cleanly.
    MissionId Current() const {
        return missions->CurrentMission() ? missions->CurrentMission()->Config().Id : MissionId::ReachLevel4;
    }
    // The -1 tells a mission without any record from one whose record holds 0 steps.
    std::int32_t Steps(MissionId id) const {
        auto data = missions->GetMissionData(id);
        return data ? data->CompletedSteps.Value() : -1;
    }
    // The same person is raised count times in one burst, before any frame passes, so a mission
    // has to count events and not distinct citizens.
    void Recruit(engine::GameObject* person, int count = 1) {
        for (int i = 0; i < count; ++i) Spy().Recruiter()->OnRecruited.Raise(*person->GetComponent<Citizen>());
        Frames(2);
    }
    void Deliver(CharacterId id, int count = 1) {
        for (int i = 0; i < count; ++i) Spy().Gang()->OnMemberSentToBase.Raise(id);
        Frames(2);
    }
    // Starts the chain again from the record, as a new run does.
    void Restart() {
        missions->StartNextMission();
        Frames(2);
    }
    // Saves the target as the steps without telling the running mission, which therefore stays
    // current until the chain is started again.
    void Complete(MissionId id) {
        missions->GetMissionsData().SetMissionCompletedSteps(id, missions->GetMissionConfig(id)->TargetSteps);
    }
    // Every mission from the first up to the last, not included.
    void CompleteFrom(MissionId first, MissionId last) {
        // Works because the ids follow the order of the chain, so a range of ids is also a stretch
        // of missions.
        for (int i = static_cast<int>(first); i < static_cast<int>(last); ++i) Complete(static_cast<MissionId>(i));
    }
    std::size_t Completions(MissionId id) const {
        std::size_t n = 0;
        const std::string line = "Mission " + ToString(id) + " completed.";
        for (const auto& e : log.Entries()) n += e.message.find(line) != std::string::npos;
        return n;
    }
    // Fills all three currencies, so a test need not know which of them an upgrade costs.
    // Experience is left alone because the ReachLevel missions take it as their steps.
    void Pay() {
        for (CurrencyId id : {CurrencyId::Bills, CurrencyId::Intel, CurrencyId::Gems}) {
            currencies->GetCurrency(id).Add(1'000'000);
        }
    }

    IMissionsManager* missions = nullptr;
    IGameFactory* factory = nullptr;
    IUIFactory* ui = nullptr;
    ICurrencyManager* currencies = nullptr;
    IPlayerProgressManager* progress = nullptr;
    engine::GameObject* student = nullptr;
    engine::GameObject* girl = nullptr;
};

// The girl leaves no record at all, two students give 2 steps, and after the restart one more
// reaches the target of 3. That single student is enough only if the first two survived the new
// run.
TEST_F(MissionKindsInTheGame, TheFirstRecruitingCountsStudentsOnlyWithTheHudHiddenThenHandsOverToTheEscort) {
    ASSERT_EQ(Current(), MissionId::FirstRecruiting);
    EXPECT_FALSE(HudShown()) << "only the mission bar shows";
    EXPECT_FALSE(Home().GetGameObject().ActiveSelf());
    Recruit(girl);
    EXPECT_EQ(Steps(MissionId::FirstRecruiting), -1) << "another kind counts nothing";
    Recruit(student, 2);
    EXPECT_EQ(Steps(MissionId::FirstRecruiting), 2);

    Restart();  // a new run goes on from the saved steps... and the backpack's students
    ASSERT_EQ(Current(), MissionId::FirstRecruiting);
    EXPECT_FALSE(HudShown());
    Recruit(student);
    EXPECT_EQ(Current(), MissionId::FirstEscort);
    EXPECT_EQ(Completions(MissionId::FirstRecruiting), 1u);
    EXPECT_TRUE(Home().GetGameObject().ActiveSelf()) << "the home indicator is back";
    EXPECT_FALSE(HudShown()) << "the escort hides the HUD in turn";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// Shows how a start joins backpack and record. Students in the backpack replace the saved steps,
// even by a lower number: 1 against 2 saved gives 1. An empty backpack leaves the steps alone, so
// 0 against 2 keeps 2. With 3 or 5 the target of 3 is reached and the mission completes at once.
TEST_F(MissionKindsInTheGame, StudentsAlreadyInTheBackpackCountAndEnoughOfThemCompleteAtOnceHidingNothing) {
    struct Case {
        int inBackpack;
        int stepsBefore;
        int stepsAfter;  // -1: completed
    };
    const Case cases[] = {{0, 2, 2}, {2, 0, 2}, {1, 2, 1}, {3, 0, -1}, {5, 1, -1}};
    auto& backpack = progress->PlayerProgress().Backpack;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.inBackpack << " in the backpack, " << c.stepsBefore << " steps");
        // Backpack and record are both rewritten for each case, because the one before leaves its
        // own behind and may have completed the mission.
        backpack->Items.clear();
        // The students go into the saved progress without the recruiter's event, so the start in
        // Restart has to count them.
        for (int i = 0; i < c.inBackpack; ++i) backpack->AddItem(CharacterId::Student);
        missions->GetMissionsData().SetMissionCompletedSteps(MissionId::FirstRecruiting, c.stepsBefore);
        Restart();
        if (c.stepsAfter < 0) {
            EXPECT_EQ(Current(), MissionId::FirstEscort);
            // With 5 in the backpack the record still says 3, so a surplus is not saved.
            EXPECT_EQ(Steps(MissionId::FirstRecruiting), 3) << "the target is saved";
        } else {
            EXPECT_EQ(Current(), MissionId::FirstRecruiting);
            EXPECT_EQ(Steps(MissionId::FirstRecruiting), c.stepsAfter) << "the count replaces the steps";
        }
    }
    EXPECT_TRUE(Home().GetGameObject().ActiveSelf());
}

// The mission is stopped at 2 of 3 deliveries. A student delivered after that must not count, and
// after the restart one more completes the mission from the saved 2. The girl delivered first adds
// nothing.
TEST_F(MissionKindsInTheGame, TheEscortPulsesTheHomeIndicatorCountsDeliveredStudentsAndStopUndoesItsSetUp) {
    Complete(MissionId::FirstRecruiting);
    Restart();
    ASSERT_EQ(Current(), MissionId::FirstEscort);
    EXPECT_TRUE(Home().IsAttractAnimationForced());
    Deliver(CharacterId::Girl);
    Deliver(CharacterId::Student, 2);
    EXPECT_EQ(Steps(MissionId::FirstEscort), 2);

    // Stopping is not completing: the record stays at 2, so the restart picks the same mission
    // again.
    missions->CurrentMission()->Stop();
    EXPECT_FALSE(Home().IsAttractAnimationForced()) << "a stopped mission undoes its set-up";
    EXPECT_TRUE(HudShown());
    Deliver(CharacterId::Student);
    EXPECT_EQ(Steps(MissionId::FirstEscort), 2) << "and counts no more";

    Restart();
    EXPECT_TRUE(Home().IsAttractAnimationForced()) << "started again from the saved steps";
    Deliver(CharacterId::Student);
    EXPECT_EQ(Current(), MissionId::UpgradeRecruitingSpeedLevel2);
    EXPECT_FALSE(Home().IsAttractAnimationForced());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// The opening of the target window is taken as the sign that the mission found a target. Which
// place it shows is not compared.
TEST_F(MissionKindsInTheGame, RecruitAndEscortTargetTheClosestStudentsSpawnPointAndTheBase) {
    ASSERT_EQ(Current(), MissionId::FirstRecruiting);
    // The target shows through the mission bar's click.
    missions->CurrentMission()->ShowTarget();
    Frames(2);
    EXPECT_TRUE(ui->UI()->QuestTargetWindow()->IsOpen()) << "the recruit mission has a spawn point to show";
    // Ends the showing before the chain moves on, so the first mission's target routine is not
    // still running when the next mission shows its own.
    missions->CurrentMission()->StopTargetRoutine();
    Complete(MissionId::FirstRecruiting);
    Restart();
    ASSERT_EQ(Current(), MissionId::FirstEscort);
    missions->CurrentMission()->ShowTarget();
    Frames(2);
    EXPECT_TRUE(ui->UI()->QuestTargetWindow()->IsOpen()) << "the escort mission shows the base";
    missions->CurrentMission()->StopTargetRoutine();
}

// The steps here are the upgrade's level and not a count of purchases, so the mission begins at 1
// and one purchase takes it to 2. It still hands over only after the popup has been hidden.
TEST_F(MissionKindsInTheGame, TheFirstUpgradeLeadsThePurchaseShowsOnlyTheUpgradesButtonAndCountsTheLevel) {
    Complete(MissionId::FirstRecruiting);
    Complete(MissionId::FirstEscort);
    Restart();
    ASSERT_EQ(Current(), MissionId::UpgradeRecruitingSpeedLevel2);
    EXPECT_EQ(Steps(MissionId::UpgradeRecruitingSpeedLevel2), 1) << "the steps are the level";
    EXPECT_TRUE(Hud().PlayerUpgradesButton()->GetGameObject().ActiveSelf());
    // The upgrades button alone cannot tell this state from a fully shown HUD, so a second button
    // is checked to be hidden.
    EXPECT_FALSE(Hud().CamouflageButton()->GetGameObject().ActiveSelf());
    // The currencies are filled before the mask is checked, and the purchase further down needs
    // them too.
    Pay();
    Frames(30);
    ASSERT_NE(ui->TutorialMask(), nullptr);
    EXPECT_TRUE(ui->TutorialMask()->IsShown()) << "the tutorial marks the upgrades button";
    Hud().PlayerUpgradesButton()->OnClickUp.Raise();
    Frames(30);
    PlayerUpgradesPopup* popup = ui->UI()->PlayerUpgradesPopup();
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_TRUE(popup->GetItem(UpgradeId::RecruitingSpeed)->IsHighlighted());
    popup->GetItem(UpgradeId::RecruitingSpeed)->PriceButton()->OnClickUp.Raise();
    Frames(10);
    // The level is saved as soon as it is bought, while the completion waits for the popup to
    // close. Steps at the target therefore do not yet mean that the mission has handed over.
    EXPECT_EQ(Steps(MissionId::UpgradeRecruitingSpeedLevel2), 2);
    EXPECT_EQ(Current(), MissionId::UpgradeRecruitingSpeedLevel2) << "it waits while the popup is open";
    popup->Hide();
    Frames(60);
    EXPECT_EQ(Completions(MissionId::UpgradeRecruitingSpeedLevel2), 1u);
    EXPECT_FALSE(popup->GetItem(UpgradeId::RecruitingSpeed)->IsHighlighted());
    EXPECT_TRUE(HudShown());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Upgrade RecruitingSpeed tutorial completed."));
}

TEST_F(MissionKindsInTheGame, AnUpgradeAlreadyAtItsLevelCompletesAtOnceAndTheMissionBarOpensTheUpgradesPopup) {
    Complete(MissionId::FirstRecruiting);
    Complete(MissionId::FirstEscort);
    // The level is raised in the saved progress before the restart, without a purchase, so the
    // mission's start has to notice that its target is already met.
    progress->PlayerProgress().PlayerUpgrades->GetUpgradeLevel(UpgradeId::RecruitingSpeed)->SetValue(2);
    Restart();
    EXPECT_TRUE(missions->IsMissionCompleted(MissionId::UpgradeRecruitingSpeedLevel2));
    EXPECT_EQ(Completions(MissionId::UpgradeRecruitingSpeedLevel2), 1u);

    // A later upgrade mission: the bar's click opens the popup and shows no target.
    CompleteFrom(MissionId::Quest1Accept, MissionId::UpgradeBackpackLevel2);
    Restart();
    ASSERT_EQ(Current(), MissionId::UpgradeBackpackLevel2);
    missions->CurrentMission()->ShowTarget();
    Frames(2);
    EXPECT_TRUE(ui->UI()->PlayerUpgradesPopup()->IsOpen());
    EXPECT_FALSE(ui->UI()->QuestTargetWindow()->IsOpen());
}

// The pulse needs two things at once, a closed popup and enough to pay with. The test takes them
// in turn: nothing to pay with, then plenty, then plenty with the popup open.
TEST_F(MissionKindsInTheGame, TheHighlightPulsesTheUpgradesButtonOnlyWhileThePopupIsClosedAndThePlayerCanPay) {
    CompleteFrom(MissionId::FirstRecruiting, MissionId::UpgradeBackpackLevel2);
    // Emptied before the restart, so the mission begins with an upgrade the player cannot pay for,
    // whatever the boot has left in the currencies.
    for (CurrencyId id : {CurrencyId::Bills, CurrencyId::Intel, CurrencyId::Gems}) {
        currencies->GetCurrency(id).SetAmount(0);
    }
    Restart();
    ASSERT_EQ(Current(), MissionId::UpgradeBackpackLevel2);
    AttractAnimationSplash* splash = Hud().PlayerUpgradesButton()->GetComponentInChildren<AttractAnimationSplash>(true);
    ASSERT_NE(splash, nullptr);
    EXPECT_FALSE(splash->IsPlaying()) << "nothing to pay with";
    Pay();
    // No frame has passed since the currencies were filled, so the pulse must answer the change
    // itself and cannot rely on a later update.
    EXPECT_TRUE(splash->IsPlaying());
    PlayerUpgradesPopup* popup = ui->UI()->PlayerUpgradesPopup();
    popup->Show();
    Frames(2);
    EXPECT_FALSE(splash->IsPlaying()) << "not while the popup is open";
    PlayerUpgradesPopupItem* item = popup->GetItem(UpgradeId::BackpackSize);
    EXPECT_TRUE(item->IsHighlighted());
    // One more gem makes no difference to what can be paid, which shows that the change itself
    // removes the highlight and not the amount.
    currencies->GetCurrency(CurrencyId::Gems).Add(1);
    EXPECT_FALSE(item->IsHighlighted()) << "any currency change takes the highlight off the rows";
    // The row can still be bought from after its highlight is gone. Hiding the popup afterwards
    // lets the mission hand over.
    item->PriceButton()->OnClickUp.Raise();
    Frames(2);
    popup->Hide();
    Frames(60);
    EXPECT_EQ(Current(), MissionId::UpgradeMoveSpeedLevel2);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// The steps follow the experience upwards only: 0, then 1000, and still 1000 after 500 is spent. A
// restart takes the amount owned instead, so they drop to 500.
TEST_F(MissionKindsInTheGame, ReachingExperienceCountsIncreasesOnlyAndAnAmountAlreadyReachedCompletesAtOnce) {
    CompleteFrom(MissionId::FirstRecruiting, MissionId::ReachLevel2);
    Currency& experience = currencies->GetCurrency(CurrencyId::Experience);
    // Set before the restart because the start copies the amount owned into the steps, and the
    // check for 0 depends on it.
    experience.SetAmount(0);
    Restart();
    ASSERT_EQ(Current(), MissionId::ReachLevel2);
    EXPECT_EQ(Steps(MissionId::ReachLevel2), 0) << "the steps are the experience owned";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Starting mission: ReachLevel2"));
    experience.Add(1000);
    EXPECT_EQ(Steps(MissionId::ReachLevel2), 1000);
    experience.Reduce(500);
    EXPECT_EQ(Steps(MissionId::ReachLevel2), 1000) << "spending lowers nothing";

    Restart();
    EXPECT_EQ(Steps(MissionId::ReachLevel2), 500) << "a new run takes the amount owned";
    const std::int32_t target = missions->GetMissionConfig(MissionId::ReachLevel2)->TargetSteps;
    // With 500 owned, adding the target less 500 lands exactly on the target, so reaching it is
    // enough and it need not be exceeded.
    experience.Add(target - 500);
    Frames(2);
    EXPECT_EQ(Current(), MissionId::UpgradeRecruitingSpeedLevel10);

    // Takes back only the record and leaves the experience at the target. The mission becomes the
    // first uncompleted one again, and its start finds the target already met.
    missions->GetMissionsData().SetMissionCompletedSteps(MissionId::ReachLevel2, 0);
    Restart();
    // Counts both completions of this test, the earlier one by gaining experience and this one at
    // the start.
    EXPECT_EQ(Completions(MissionId::ReachLevel2), 2u) << "the target owned: completed at once";
    EXPECT_EQ(Steps(MissionId::ReachLevel2), target);
}
