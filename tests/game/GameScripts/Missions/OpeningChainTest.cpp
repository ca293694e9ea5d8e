// The chain's first seven missions from a fresh data directory, played as a player would: the buttons are
// tapped through input where they show, the recruits and deliveries are raised as the spy's recruiter and gang
// raise them (the walking is the bot's), and the currencies that would take minutes to earn are added through
// the currency service. Then the next run, with the device clock 960 s on, finds the first choice giver back.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "Infrastructure/IntroPlayed.h"
#include "TemporaryDataDirectory.h"
#include "engine/assets/Catalogue.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/time/Clock.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/AssetsHyperCasualTemplate/Tutorials/Scripts/TutorialViewMask.h"
#include "game/GameScripts/Characters/Core/Citizen.h"
#include "game/GameScripts/Characters/Core/Spy.h"
#include "game/GameScripts/Characters/Modules/CharacterRecruiter.h"
#include "game/GameScripts/Characters/Modules/Gang.h"
#include "game/GameScripts/Choices/ChoiceGiverSpawner.h"
#include "game/GameScripts/Choices/ChoicesOutcomeGroup.h"
#include "game/GameScripts/Choices/ChoicesPopup.h"
#include "game/GameScripts/Choices/ChoicesPopupItem.h"
#include "game/GameScripts/Choices/QuestGiverViewChoices.h"
#include "game/GameScripts/Currency/Currency.h"
#include "game/GameScripts/Indicators/IndicatorToChoice.h"
#include "game/GameScripts/Infrastructure/Reporting/RunSummary.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Infrastructure/States/GameStateMachine.h"
#include "game/GameScripts/Infrastructure/States/LevelLoopState.h"
#include "game/GameScripts/Levels/Map.h"
#include "game/GameScripts/Missions/Core/Mission.h"
#include "game/GameScripts/PlayerUpgrades/PlayerUpgradesPopup.h"
#include "game/GameScripts/PlayerUpgrades/PlayerUpgradesPopupItem.h"
#include "game/GameScripts/Quests/IQuestsManager.h"
#include "game/GameScripts/Services/CurrencyManager/ICurrencyManager.h"
#include "game/GameScripts/Services/GameFactory/IGameFactory.h"
#include "game/GameScripts/Services/IndicatorsProvider/IndicatorsProvider.h"
#include "game/GameScripts/Services/MissionsManager/IMissionsManager.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButton.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButtonPrice.h"
#include "game/GameScripts/UI/Missions/MissionsView.h"
#include "game/GameScripts/UI/UI.h"
#include "game/GameScripts/UI/Windows/HUD.h"
#include "game/GameScripts/UI/Windows/QuestTargetWindow.h"

// Plays the opening missions in the booted game and checks the current mission, the tutorial mask,
// the currencies, the log and the run summary along the way. Boot only starts loading, so a test
// runs frames until InPlay holds before it uses the services. Progress comes from taps, from
// events raised on the spy's parts and from direct service calls, each followed by some frames
// that let the game react. The data directory belongs to the fixture, so a second boot within a
// test finds what the first one stored.
class OpeningChain : public EngineTest {
protected:
    void Boot() {
        engine::Catalogue::SetManifest(engine::Manifest::Load(SPYCITY_CONTENT_DIR));
        engine::SceneManager::LoadSceneAsync("Boot");
    }
    // Can be called from the first frame of booting: a missing locator, a missing state machine or
    // another current state all give false.
    static bool InPlay() {
        ServicesLocator* services = ServicesLocator::Instance();
        GameStateMachine* machine = services ? services->GetService<GameStateMachine>() : nullptr;
        return machine && dynamic_cast<LevelLoopState*>(machine->CurrentState());
    }
    template <class S>
    static S* Get() {
        // There is no null check on the locator, so this and the helpers built on it are for use
        // once InPlay has returned true.
        return ServicesLocator::Instance()->GetService<S>();
    }
    static UI& Root() { return *Get<IUIFactory>()->UI(); }
    // Counts 60 frames to the second and rounds to the nearest frame: 0.7 s becomes 42 frames.
    // Without the added half, a product just under 42 would be cut to 41.
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
    // A finger down and up where the button shows.
    void Tap(HyperCasualButton& button) {
        // The position is taken at the moment of the tap, through the camera that draws the UI, so
        // a button that is still moving or is covered by something else may not get the touch.
        const engine::Vector3 at = Root().UICamera()->WorldToScreenPoint(button.GetTransform().Position());
        auto& inject = engine::InputSystem::Get().Injector();
        inject.BeginTouch(1, {at.x, at.y});
        // Frames run between finger down and finger up so that the two are seen as separate steps.
        // The same touch number links them.
        Frames(2);
        inject.EndTouch(1, {at.x, at.y});
        Frames(2);
    }
    MissionId Current() const {
        Mission* mission = Get<IMissionsManager>()->CurrentMission();
        // With no current mission this gives ReachLevel4, a value that none of the checks below
        // expects, so a chain that ended early fails them instead of crashing.
        return mission ? mission->Config().Id : MissionId::ReachLevel4;
    }
    void Recruit(int students) {
        auto* person = engine::GameObject::Create("a student");
        person->SetActive(false);
        Citizen* student = person->AddComponent<Citizen>();
        student->SetId(CharacterId::Student);
        // The same citizen is raised each time: three raises count as three recruits, although
        // just one inactive person exists and nobody joins the gang through this helper.
        for (int i = 0; i < students; ++i) Get<IGameFactory>()->Spy()->Recruiter()->OnRecruited.Raise(*student);
        Frames(3);
    }
    void Deliver(int students) {
        // The event carries only the kind of character, so no person has to be created and no
        // earlier Recruit is needed.
        for (int i = 0; i < students; ++i) Get<IGameFactory>()->Spy()->Gang()->OnMemberSentToBase.Raise(CharacterId::Student);
        Frames(3);
    }
    void CloseTargetWindow() {
        QuestTargetWindow* window = Root().QuestTargetWindow();
        // The tap depends on the window being open but the wait does not, so this can be called
        // after steps that may or may not show the window.
        if (window->IsOpen()) Tap(*window->NextButton());
        Seconds(0.7f);
    }
    // "Mission … completed." lines in order.
    std::vector<std::string> Completed() const {
        std::vector<std::string> ids;
        for (const auto& e : log.Entries()) {
            const auto at = e.message.find("Mission ");
            const auto end = e.message.find(" completed.");
            // The 8 is the length of "Mission " with its space. In "Mission Quest1Accept
            // completed." the first part is at 0 and the second at 20, so 12 characters from
            // position 8 are taken: "Quest1Accept". Repeated lines are kept.
            if (at != std::string::npos && end != std::string::npos && end > at) ids.push_back(e.message.substr(at + 8, end - at - 8));
        }
        return ids;
    }

    // A member rather than a local of Boot, so that both runs of the first test share one
    // directory while each test starts with its own.
    TemporaryDataDirectory data;
};

TEST_F(OpeningChain, AFreshRunPlaysTheFirstSevenMissionsAndTheFirstChoiceGiverIsBackAfterItsCountdown) {
    Boot();
    ASSERT_TRUE(PressIntroButton());
    // Waits at most 3600 frames, a minute of game time, and leaves as soon as play begins. The
    // assertion after it tells a timeout from success.
    for (int frame = 0; frame < 60 * 60 && !InPlay(); ++frame) Frames(1);
    ASSERT_TRUE(InPlay());
    Frames(30);
    ASSERT_EQ(Current(), MissionId::FirstRecruiting);

    Recruit(3);
    ASSERT_EQ(Current(), MissionId::FirstEscort);
    Deliver(3);
    ASSERT_EQ(Current(), MissionId::UpgradeRecruitingSpeedLevel2);

    // The upgrade tutorial: the upgrades button, the price, the close button, each where the mask's hole is.
    auto* currencies = Get<ICurrencyManager>();
    // Added after the escort mission and before the upgrade is bought, so that the price button
    // can be paid for. Later checks on intel and bills therefore compare with amounts read just
    // before the choice.
    for (CurrencyId id : {CurrencyId::Bills, CurrencyId::Intel, CurrencyId::Gems}) currencies->GetCurrency(id).Add(100'000);
    Seconds(1.0f);
    TutorialViewMask* mask = Get<IUIFactory>()->TutorialMask();
    ASSERT_NE(mask, nullptr);
    EXPECT_TRUE(mask->IsShown());
    EXPECT_EQ(mask->Target(), &Root().HUD()->PlayerUpgradesButton()->GetTransform());
    Tap(*Root().HUD()->PlayerUpgradesButton());
    Seconds(1.0f);
    PlayerUpgradesPopup& popup = *Root().PlayerUpgradesPopup();
    ASSERT_TRUE(popup.IsOpen());
    PlayerUpgradesPopupItem& item = *popup.GetItem(UpgradeId::RecruitingSpeed);
    EXPECT_EQ(mask->Target(), &item.GetTransform());
    Tap(*item.PriceButton());
    Seconds(1.5f);
    EXPECT_EQ(mask->Target(), popup.CloseButtonTransform());
    // The mask points at a transform inside the button, and the button component sits on its
    // parent, hence the step up before the tap.
    Tap(*popup.CloseButtonTransform()->Parent()->GetGameObject().GetComponent<HyperCasualButton>());
    Seconds(1.0f);
    EXPECT_FALSE(popup.IsOpen());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Upgrade RecruitingSpeed tutorial completed."));
    ASSERT_EQ(Current(), MissionId::Quest1Accept);

    // The mission bar is marked a second after the mission starts (with the popup's close); its click shows the
    // quest's giver.
    Seconds(0.5f);
    EXPECT_TRUE(mask->IsShown());
    MissionsView& bar = *Root().HUD()->MissionsView()->GetGameObject().GetComponent<MissionsView>();
    EXPECT_EQ(mask->Target(), &bar.GetTransform());
    // The tap must land on the button inside the bar, while the mask marks the whole bar.
    Tap(*bar.GetComponentInChildren<HyperCasualButton>());
    Seconds(0.5f);
    EXPECT_FALSE(mask->IsShown());
    EXPECT_TRUE(Root().QuestTargetWindow()->IsOpen());
    CloseTargetWindow();
    // Accepted, progressed and claimed as the quest popup's buttons do.
    auto* quests = Get<IQuestsManager>();
    quests->AcceptQuest(QuestId::FirstRecruits);
    Frames(3);
    CloseTargetWindow();
    ASSERT_EQ(Current(), MissionId::Quest1Progress);
    // Recruiting alone is not taken as enough for this mission: the same three students are also
    // delivered before the next mission is expected.
    Recruit(3);
    Deliver(3);
    CloseTargetWindow();
    ASSERT_EQ(Current(), MissionId::Quest1Reward);
    quests->GetQuestReward(QuestId::FirstRecruits);
    Seconds(1.0f);
    CloseTargetWindow();
    ASSERT_EQ(Current(), MissionId::Choice1Accept);

    // The first choice: the arrow to giver 1, its event, the first answer and OK.
    ChoiceGiverSpawner* giver = Get<IGameFactory>()->Map()->GetChoiceGiverSpawner(1);
    ASSERT_NE(giver, nullptr);
    IndicatorToChoice* arrow = nullptr;
    for (Indicator* i : dynamic_cast<IndicatorsProvider*>(Get<IIndicatorsProvider>())->Indicators()) {
        // Indicators of other kinds are passed over. Null after the loop means that no arrow to a
        // choice giver exists at this point of the chain.
        if (auto* a = dynamic_cast<IndicatorToChoice*>(i)) arrow = a;
    }
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->Spawner(), giver);
    // Opens the popup directly on the giver, which saves walking the spy there.
    giver->GetQuestGiverViewChoices()->ShowPopup();
    Seconds(0.7f);
    ChoicesPopup& choices = *Root().ChoicesPopup();
    ASSERT_TRUE(choices.IsOpen());
    bool titled = false;
    // The argument true includes inactive labels in the search, and |= keeps an earlier match when
    // later labels differ.
    for (auto* label : choices.GetComponentsInChildren<engine::TextLabel>(true)) titled |= label->Text() == "Bribe the senator?";
    EXPECT_TRUE(titled);
    ASSERT_EQ(choices.Items().size(), 3u);
    // Both amounts are read before the answer is tapped, so the checks measure what the answer
    // adds: exactly 2 intel, and some bills.
    const std::uint64_t intel = currencies->GetCurrency(CurrencyId::Intel).Amount();
    const std::uint64_t bills = currencies->GetCurrency(CurrencyId::Bills).Amount();
    Tap(*choices.Items()[0]->Button());
    Seconds(0.7f);
    Tap(*choices.OutcomeGroup()->OkButton());
    Seconds(1.5f);
    EXPECT_EQ(currencies->GetCurrency(CurrencyId::Intel).Amount(), intel + 2) << "the smart answer's intel";
    EXPECT_GT(currencies->GetCurrency(CurrencyId::Bills).Amount(), bills) << "and its bills";
    const nlohmann::json summary = RunSummary::Collect();
    // The countdown is already running when the summary is taken, so the check allows 3 s around
    // 900 for the waits since the answer.
    EXPECT_NEAR(summary["choices"]["giversSecondsLeft"]["1"].get<double>(), 900, 3) << summary["choices"].dump();
    for (const char* section : {"mission", "choices", "tutorials", "indicators"}) EXPECT_FALSE(summary[section].is_null()) << section;

    // Quest1Progress and Choice1Accept stand twice because Completed() returns one entry for each
    // matching log line. The comparison covers order and repeats, so a line logged once more or
    // once less fails it.
    const std::vector<std::string> expected = {"FirstRecruiting", "FirstEscort", "UpgradeRecruitingSpeedLevel2",
                                               "Quest1Accept",    "Quest1Progress", "Quest1Progress",
                                               "Quest1Reward",    "Choice1Accept", "Choice1Accept"};
    EXPECT_EQ(Completed(), expected);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);

    // The next run, 960 s later by the device's clock: the giver is back.
    engine::World::Get().RaiseApplicationFocus(false);
    engine::World::Reset();
    auto* clock = dynamic_cast<engine::ManualClock*>(&engine::Clock::Current());
    ASSERT_NE(clock, nullptr);
    // The clock counts 10,000,000 ticks to the second, so 960 s are 9,600,000,000 ticks, too many
    // for 32 bits, hence the LL. That is 60 s more than the countdown of about 900 s seen above.
    clock->SetUtcTicks(clock->UtcTicks() + 960LL * 10'000'000);
    log.Clear();
    // The intro button is not pressed this time: the second run has to reach play without it.
    Boot();
    for (int frame = 0; frame < 60 * 60 && !InPlay(); ++frame) Frames(1);
    ASSERT_TRUE(InPlay());
    Seconds(2.0f);
    // Looked up again, because the pointer from the first run belongs to the world that was reset.
    ChoiceGiverSpawner* back = Get<IGameFactory>()->Map()->GetChoiceGiverSpawner(1);
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->IsTimerActive());
    EXPECT_TRUE(back->IsCharacterShown());
    // Exactly 0, not a negative rest, although more time has passed than the countdown needed.
    EXPECT_EQ(RunSummary::Collect()["choices"]["giversSecondsLeft"]["1"].get<double>(), 0);
}

// A record whose first 25 missions are done: experience enough for the second level completes ReachLevel2.
TEST_F(OpeningChain, FromARecordWithTwentyFiveMissionsDoneExperienceCompletesTheSecondLevelsMission) {
    // The id's number serves as the count of finished missions, so the chain resumes at
    // ReachLevel2 itself.
    SaveRecordWithIntroPlayed(static_cast<int>(MissionId::ReachLevel2));
    Boot();
    for (int frame = 0; frame < 60 * 60 && !InPlay(); ++frame) Frames(1);
    ASSERT_TRUE(InPlay());
    Frames(30);
    ASSERT_EQ(Current(), MissionId::ReachLevel2);
    const auto target = Get<IMissionsManager>()->GetMissionConfig(MissionId::ReachLevel2)->TargetSteps;
    // Stops one short of the target to test the edge: with a target of 500 it adds 499, which must
    // leave the mission open, and the single point added next must complete it. This relies on the
    // record starting with no experience.
    Get<ICurrencyManager>()->GetCurrency(CurrencyId::Experience).Add(static_cast<std::uint64_t>(target) - 1);
    Frames(3);
    EXPECT_FALSE(Get<IMissionsManager>()->IsMissionCompleted(MissionId::ReachLevel2));
    Get<ICurrencyManager>()->GetCurrency(CurrencyId::Experience).Add(1);
    Frames(3);
    EXPECT_TRUE(Get<IMissionsManager>()->IsMissionCompleted(MissionId::ReachLevel2));
    // Completion alone is not enough: the chain must also have moved on to the next mission within
    // the same three frames.
    EXPECT_EQ(Current(), MissionId::UpgradeRecruitingSpeedLevel10);
}
