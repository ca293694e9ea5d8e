/*
 * Plays the tutorials in the fully booted game and checks what the player would see and be able to
 * press at each step. A test starts a tutorial through its manager, lets frames pass, and looks at
 * the popup, the mask and tap marks, and whether player control is enabled. Presses are made by
 * raising the buttons' own events, while a raycast checks separately that a real press would get
 * through the mask. Timing matters throughout: the waits are chosen to fall before or after a
 * given step.
 */
#include "BootedGame.h"
#include "EngineFixture.h"
#include "Infrastructure/IntroPlayed.h"
#include "TemporaryDataDirectory.h"
#include "engine/assets/Catalogue.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/RectTransform.h"
#include "game/AssetsHyperCasualTemplate/Tutorials/Scripts/TutorialViewMask.h"
#include "game/AssetsHyperCasualTemplate/Tutorials/Scripts/TutorialViewTap.h"
#include "game/GameScripts/Infrastructure/Common/PlayerProgress.h"
#include "game/GameScripts/Infrastructure/Reporting/RunSummary.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Services/PlayerController/IPlayerController.h"
#include "game/GameScripts/Services/PlayerProgressManager/IPlayerProgressManager.h"
#include "game/GameScripts/Services/TutorialManager/ITutorialsManager.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"
#include "game/GameScripts/Currency/Currency.h"
#include "game/GameScripts/PlayerUpgrades/PlayerUpgradesPopup.h"
#include "game/GameScripts/PlayerUpgrades/PlayerUpgradesPopupItem.h"
#include "game/GameScripts/Services/CurrencyManager/ICurrencyManager.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButtonPrice.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButtonTimer.h"
#include "game/GameScripts/UI/Missions/MissionsView.h"
#include "game/GameScripts/UI/Popups/UIPopup.h"
#include "game/GameScripts/UI/UI.h"
#include "game/GameScripts/UI/Windows/HUD.h"

// The tutorials in the booted game, with its own overlays and HUD.
class TutorialsInTheGame : public BootedGame {
protected:
    // Four seconds at 60 frames a second.
    int BootFrames() const override { return 240; }
    void SetUp() override {
        BootedGame::SetUp();
        tutorials = locator->GetService<ITutorialsManager>();
        factory = locator->GetService<IUIFactory>();
        control = locator->GetService<IPlayerController>();
        // Throwing here keeps the test body from running, and the tests use these pointers without
        // checking them again.
        if (!tutorials || !factory || !control || !factory->UI() || !factory->UI()->HUD())
            throw std::runtime_error("the game has no tutorials, UI or HUD");
    }
    // Rounds to the nearest whole frame at 60 a second, so 0.7 gives 42.
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
    // What a press at the control's centre reaches first: the name of the object hit, "" for the control itself.
    std::string PressAt(engine::Transform& control) const {
        // The parameter hides the fixture's member of the same name: this is the transform under
        // test, not the player controller.
        const engine::Vector3 at = factory->UI()->UICamera()->WorldToScreenPoint(control.Position());
        std::vector<engine::RaycastResult> hits;
        engine::EventSystem::Current()->RaycastAll({at.x, at.y}, hits);
        if (hits.empty() || !hits.front().Target) return "nothing";
        // Climbs from the object hit to its ancestors, so that a hit on a child, such as a
        // button's label, counts as the control.
        for (engine::Transform* t = &hits.front().Target->GetTransform(); t; t = t->Parent()) {
            if (t == &control) return "";
        }
        return hits.front().Target->Name();
    }
    HyperCasualButtonTimer& CamoButton() const { return *factory->UI()->HUD()->CamouflageButton(); }

    ITutorialsManager* tutorials = nullptr;
    IUIFactory* factory = nullptr;
    IPlayerController* control = nullptr;
};

TEST_F(TutorialsInTheGame, TheCamouflageTutorialShowsItsPopupThenMarksTheButtonUntilItIsPressed) {
    engine::Time::SetTimeScale(0);  // the tutorials run in real time
    tutorials->StartCamoSkillTutorial();
    Frames(3);
    UIPopup* popup = factory->CamoTutorialPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsOpen());
    popup->Hide();
    // Half a second for the popup to fade out and be destroyed.
    Frames(30);
    EXPECT_EQ(factory->CamoTutorialPopup(), nullptr) << "destroyed once it has faded";
    Seconds(0.5f);
    EXPECT_TRUE(control->IsEnabled()) << "the splash plays first";
    // By now two seconds have passed since the popup was hidden: 30 frames, then 0.5 s, then this
    // one.
    Seconds(1.0f);

    // Looked up only now, because the mask may not exist before a tutorial first needs it.
    TutorialViewMask* mask = factory->TutorialMask();
    TutorialViewTap* tap = factory->TutorialTap();
    ASSERT_TRUE(mask && tap);
    EXPECT_TRUE(mask->IsShown());
    EXPECT_TRUE(tap->IsShown());
    EXPECT_FALSE(control->IsEnabled()) << "the player waits for the press";
    CamoButton().OnClickUp.Raise();
    Frames(2);
    EXPECT_FALSE(mask->IsShown());
    EXPECT_FALSE(tap->IsShown());
    EXPECT_TRUE(control->IsEnabled());
    // The list must hold exactly this one entry, so a tutorial reported twice would fail too.
    EXPECT_EQ(RunSummary::Collect()["tutorials"]["completed"], nlohmann::json::array({"Camouflage"}))
        << "the run's summary says so";
    engine::Time::SetTimeScale(1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(TutorialsInTheGame, WithCamouflageTimeLeftOnlyThePopupAndTheSplashShowAndASecondStartReplacesTheFirst) {
    // Time left on the skill is what makes the tutorial skip its marking step.
    locator->GetService<IPlayerProgressManager>()->PlayerProgress().CamoSkill->CamouflageTime.SetValue(5);
    tutorials->StartCamoSkillTutorial();
    Frames(3);
    tutorials->StartCamoSkillTutorial();  // the first run drops its wait on the popup
    Frames(3);
    UIPopup* popup = factory->CamoTutorialPopup();
    ASSERT_NE(popup, nullptr);
    popup->Hide();
    // As long as the test above waits for its mark, so a mark would have appeared by now.
    Seconds(2);
    EXPECT_EQ(factory->CamoTutorialPopup(), nullptr);
    TutorialViewMask* mask = factory->TutorialMask();
    // A mask that was never made is as good as a hidden one.
    EXPECT_TRUE(!mask || !mask->IsShown()) << "no mark while camouflage time is left";
    EXPECT_TRUE(control->IsEnabled());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// Runs the same tutorial five times in one game, varying who opens and closes the popup and how
// fast the price is pressed. Each round must leave the popup closed and the marks hidden for the
// next.
TEST_F(TutorialsInTheGame, TheUpgradeTutorialWaitsForThePriceThenMarksTheButtonThePriceAndTheCloseButtonInTurn) {
    struct Case {
        const char* name;
        bool closeTutorial;
        bool closedElsewhere;  // the popup closed before the close steps
        bool quickPress = false;  // the price pressed as the popup opens, before its mark shows
        bool openedFirst = false;  // the player opened the popup before the tutorial marked its button
    };
    const Case cases[] = {{"stays open", false, false},
                          {"closed by the tutorial", true, false},
                          {"closed by other means", true, true},
                          {"a quick press", true, false, true},
                          {"opened by the player first", true, false, false, true}};
    auto* currencies = locator->GetService<ICurrencyManager>();
    ::PlayerUpgradesPopup* popup = factory->UI()->PlayerUpgradesPopup();
    ASSERT_NE(popup, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied before the tutorial starts, since the round before leaves most of its million
        // behind and the wait for the price would end at once.
        for (CurrencyId id : {CurrencyId::Bills, CurrencyId::Intel, CurrencyId::Gems}) {
            currencies->GetCurrency(id).SetAmount(0);
        }
        int completed = 0;
        tutorials->StartUpgradeTutorial(UpgradeId::RecruitingSpeed, c.closeTutorial, [&completed] { ++completed; });
        Seconds(0.5f);
        TutorialViewMask* mask = factory->TutorialMask();
        EXPECT_TRUE(!mask || !mask->IsShown()) << "it waits for the price";
        // The popup is opened while the tutorial still waits for the price, so its first step
        // finds it open already.
        if (c.openedFirst) popup->Show();
        for (CurrencyId id : {CurrencyId::Bills, CurrencyId::Intel, CurrencyId::Gems}) {
            currencies->GetCurrency(id).Add(1'000'000);
        }
        Seconds(0.5f);
        mask = factory->TutorialMask();
        ASSERT_NE(mask, nullptr);
        EXPECT_TRUE(mask->IsShown()) << "the upgrades button is marked";
        EXPECT_FALSE(control->IsEnabled());
        // Left out when the popup is open already; the tutorial has to move on without this press.
        if (!c.openedFirst) factory->UI()->HUD()->PlayerUpgradesButton()->OnClickUp.Raise();
        if (c.quickPress) {
            // Long enough for the popup to open but short of the half second after which the other
            // rounds expect the price to be marked.
            Frames(3);
            ASSERT_TRUE(popup->IsOpen());
        } else {
            Seconds(0.5f);
            ASSERT_TRUE(popup->IsOpen()) << "the upgrades button opened the popup";
            EXPECT_TRUE(mask->IsShown()) << "the price button is marked";
            // An empty name means that the press lands on the price button and not on the mask
            // over the rest of the screen.
            EXPECT_EQ(PressAt(popup->GetItem(UpgradeId::RecruitingSpeed)->PriceButton()->GetTransform()), "");
        }
        // The price event is still raised below on the closed popup, so the purchase step ends as
        // usual and the tutorial finds nothing left to close.
        if (c.closedElsewhere) popup->Hide();
        popup->GetItem(UpgradeId::RecruitingSpeed)->PriceButton()->OnClickUp.Raise();
        Seconds(1.0f);
        // Only here is there a close step to wait for: the tutorial was asked to close the popup
        // and the popup is still open. Completion must not come before it is hidden.
        if (c.closeTutorial && !c.closedElsewhere) {
            EXPECT_TRUE(mask->IsShown()) << "the close button is marked";
            Seconds(0.5f);  // the mark's pop settles
            EXPECT_EQ(PressAt(*popup->CloseButtonTransform()->Parent()), "") << "a press reaches it through the hole";
            EXPECT_EQ(completed, 0);
            popup->Hide();
            Frames(2);
        }
        // Without a close step the callback has already come in the second after the price press.
        // In every round it must come exactly once.
        EXPECT_EQ(completed, 1);
        // Only the first round, which does not ask for closing, ends with the popup open.
        EXPECT_EQ(popup->IsOpen(), !c.closeTutorial);
        EXPECT_FALSE(mask->IsShown());
        EXPECT_TRUE(control->IsEnabled());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Upgrade RecruitingSpeed tutorial completed."));
        if (popup->IsOpen()) popup->Hide();
        Seconds(0.5f);
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(TutorialsInTheGame, TheMissionClickTutorialMarksTheMissionBarAfterASecondUntilItIsClickedAndASecondStartLeavesOneRun) {
    engine::Time::SetTimeScale(0);  // the tutorials run in real time
    // Goes through the game object to get the concrete view, whose click event the test raises.
    MissionsView* view = factory->UI()->HUD()->MissionsView()->GetGameObject().GetComponent<MissionsView>();
    ASSERT_NE(view, nullptr);
    tutorials->StartMissionClickTutorial();
    Frames(3);
    // Three frames after the first start, so two runs would overlap if the first were not
    // replaced.
    tutorials->StartMissionClickTutorial();
    Seconds(0.5f);
    TutorialViewMask* mask = factory->TutorialMask();
    ASSERT_NE(mask, nullptr);
    EXPECT_FALSE(mask->IsShown()) << "the mark waits a second";
    // Makes 1.2 s since the second start, past the one second wait.
    Seconds(0.7f);
    EXPECT_TRUE(mask->IsShown());
    EXPECT_TRUE(factory->TutorialTap()->IsShown());
    EXPECT_FALSE(control->IsEnabled());
    view->OnClick.Raise();
    Frames(2);
    EXPECT_FALSE(mask->IsShown());
    EXPECT_TRUE(control->IsEnabled());
    // Longer than the wait before a mark, so a run left over from the first start would have shown
    // its mark again by now.
    Seconds(1.5f);
    EXPECT_FALSE(mask->IsShown()) << "the replaced run marks nothing later";
    // One entry for two starts: the replaced run does not count as completed.
    EXPECT_EQ(RunSummary::Collect()["tutorials"]["completed"], nlohmann::json::array({"MissionClick"}));
    engine::Time::SetTimeScale(1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}
