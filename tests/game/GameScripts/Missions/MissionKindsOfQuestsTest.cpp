// The quest and choice mission kinds in the booted game, on the content's chain and city: the quest givers and
// choice givers stand in their regions, and the tests act as the givers' popups and the spy's recruiter do.
#include <gtest/gtest.h>

#include "BootedGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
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
#include "game/GameScripts/Indicators/IndicatorOfQuest.h"
#include "game/GameScripts/Indicators/IndicatorToChoice.h"
#include "game/GameScripts/Levels/Map.h"
#include "game/GameScripts/Missions/Configs/AcceptChoiceMissionConfig.h"
#include "game/GameScripts/Missions/Core/Mission.h"
#include "game/GameScripts/Quests/IQuestsManager.h"
#include "game/GameScripts/Quests/Quest.h"
#include "game/GameScripts/Quests/QuestConfig.h"
#include "game/GameScripts/Services/GameFactory/IGameFactory.h"
#include "game/GameScripts/Services/IndicatorsProvider/IndicatorsProvider.h"
#include "game/GameScripts/Services/MissionsManager/IMissionsManager.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButton.h"
#include "game/GameScripts/UI/Missions/MissionsView.h"
#include "game/GameScripts/UI/UI.h"
#include "game/GameScripts/UI/Windows/HUD.h"
#include "game/GameScripts/UI/Windows/QuestTargetWindow.h"

// Helpers write the saved record, restart the chain or raise events, and then let frames run so
// that the checks see how the missions reacted. Completions are counted from the log, which keeps
// growing during a test, so a count covers everything since the boot.
class QuestMissionsInTheGame : public BootedGame {
protected:
    int BootFrames() const override { return 240; }
    void SetUp() override {
        BootedGame::SetUp();
        missions = locator->GetService<IMissionsManager>();
        quests = locator->GetService<IQuestsManager>();
        factory = locator->GetService<IGameFactory>();
        ui = locator->GetService<IUIFactory>();
        // Listing the indicators needs the concrete type. Another implementation would give null
        // here, and the check below would stop the test.
        indicators = dynamic_cast<IndicatorsProvider*>(locator->GetService<IIndicatorsProvider>());
        // Throwing makes gtest report the failure and skip the test body, so no test goes on with
        // null pointers.
        if (!missions || !quests || !factory || !factory->Spy() || !factory->Map() || !indicators || !ui->UI())
            throw std::runtime_error("the game has no missions, quests, city or indicators");
        // This citizen is never activated. It serves only as the argument of the recruiter's event
        // and carries the Student id.
        student = engine::GameObject::Create("a student");
        student->SetActive(false);
        student->AddComponent<Citizen>()->SetId(CharacterId::Student);
    }
    // With no current mission this gives ReachLevel4, an id no test here expects, so the
    // comparison fails instead of a null pointer being followed.
    MissionId Current() const {
        return missions->CurrentMission() ? missions->CurrentMission()->Config().Id : MissionId::ReachLevel4;
    }
    // Every mission before this one done, and the chain started again from the record.
    void StartAt(MissionId id) {
        // Ids serve as chain positions, since the content lists its missions in id order. The
        // earlier missions get their target steps saved, so the start finds the wanted one as the
        // first uncompleted. Its own record is left as it is, so a test that has completed it
        // before must clear the record first.
        for (int i = 0; i < static_cast<int>(id); ++i) {
            const auto mission = static_cast<MissionId>(i);
            missions->GetMissionsData().SetMissionCompletedSteps(mission, missions->GetMissionConfig(mission)->TargetSteps);
        }
        missions->StartNextMission();
        Frames(3);
    }
    std::size_t Completions(MissionId id) const {
        std::size_t n = 0;
        const std::string line = "Mission " + ToString(id) + " completed.";
        // The result of the comparison adds 1 or 0, so n counts lines. The words around the id
        // keep one id from matching a longer one that begins with it.
        for (const auto& e : log.Entries()) n += e.message.find(line) != std::string::npos;
        return n;
    }
    // Filters the present indicators by dynamic_cast, so classes derived from T are found as well.
    template <class T>
    std::vector<T*> Attached() const {
        std::vector<T*> found;
        for (Indicator* i : indicators->Indicators()) {
            if (auto* t = dynamic_cast<T*>(i)) found.push_back(t);
        }
        return found;
    }
    MissionsView& Bar() const { return *ui->UI()->HUD()->MissionsView()->GetGameObject().GetComponent<MissionsView>(); }
    // A closed window is left alone, but the 40 frames pass either way, so callers can rely on
    // them in both cases.
    void CloseTargetWindow() {
        if (ui->UI()->QuestTargetWindow()->IsOpen()) ui->UI()->QuestTargetWindow()->NextButton()->OnClickUp.Raise();
        Frames(40);
    }
    // Raises the recruiter's event with the same citizen each time, so nobody has to be found in
    // the city. All the events come before the first frame passes.
    void Recruit(int count) {
        for (int i = 0; i < count; ++i) factory->Spy()->Recruiter()->OnRecruited.Raise(*student->GetComponent<Citizen>());
        Frames(2);
    }
    // The event carries only a character id, so no citizen object is needed here.
    void Deliver(int count) {
        for (int i = 0; i < count; ++i) factory->Spy()->Gang()->OnMemberSentToBase.Raise(CharacterId::Student);
        Frames(2);
    }

    IMissionsManager* missions = nullptr;
    IQuestsManager* quests = nullptr;
    IGameFactory* factory = nullptr;
    IUIFactory* ui = nullptr;
    IndicatorsProvider* indicators = nullptr;
    engine::GameObject* student = nullptr;
};

// Follows one quest from Available through its acceptance and progress to the reward, and checks
// that the chain moves on by one mission at each change. The target window is closed between the
// steps so that it does not stay open over the next one.
TEST_F(QuestMissionsInTheGame, TheFirstQuestIsAcceptedProgressedAndClaimedAsThreeMissionsWithItsArrowAndTutorial) {
    engine::Time::SetTimeScale(0);  // the tutorial runs in real time
    StartAt(MissionId::Quest1Accept);
    ASSERT_EQ(Current(), MissionId::Quest1Accept);
    Quest& quest = *quests->GetQuest(QuestId::FirstRecruits);
    ASSERT_EQ(quest.Data().GetState(), Quest::State::Available);
    auto toQuest = Attached<IndicatorToQuest>();
    ASSERT_EQ(toQuest.size(), 1u) << "the arrow to the quest's giver";
    // Needed only to make the call; its value is not checked.
    float radius = 0;
    EXPECT_EQ(toQuest[0]->Target(), quest.GetCurrentTarget(radius));
    EXPECT_TRUE(toQuest[0]->IsAttractAnimationPlaying());
    // The frames must cover the one-second delay before the mask shows. The game clock stands
    // still meanwhile, so only real time can bring the mask up.
    Frames(70);
    ASSERT_NE(ui->TutorialMask(), nullptr);
    EXPECT_TRUE(ui->TutorialMask()->IsShown()) << "after a second the mission bar is marked";
    Bar().OnClick.Raise();
    Frames(2);
    EXPECT_FALSE(ui->TutorialMask()->IsShown());
    engine::Time::SetTimeScale(1);
    CloseTargetWindow();

    quests->AcceptQuest(QuestId::FirstRecruits);
    Frames(2);
    EXPECT_TRUE(Attached<IndicatorToQuest>().empty()) << "it removed itself at the acceptance";
    CloseTargetWindow();
    EXPECT_EQ(Completions(MissionId::Quest1Accept), 1u);
    ASSERT_EQ(Current(), MissionId::Quest1Progress);
    // Compares whole label texts, so the progress must stand in a label of its own, with nothing
    // before or after it.
    auto barShows = [&](const std::string& text) {
        for (auto* label : Bar().GetComponentsInChildren<engine::TextLabel>(true)) {
            if (label->Text() == text) return true;
        }
        return false;
    };
    EXPECT_TRUE(barShows(quest.Config().GetStageByNumber(1).LongDescription)) << "the bar shows the stage";
    EXPECT_TRUE(barShows("0/3"));

    // Two recruits take the bar from 0/3 to 2/3 and the third fills the stage. The three
    // deliveries that follow bring the quest to Completed.
    Recruit(2);
    EXPECT_TRUE(barShows("2/3")) << "and its progress";
    Recruit(1);
    Frames(3);
    Deliver(3);
    Frames(3);
    ASSERT_EQ(quest.Data().GetState(), Quest::State::Completed);
    // One completed quest gives two lines: the waiting run ends with the first, and a second start
    // of the same mission finds the quest completed and logs again before the chain moves on.
    EXPECT_EQ(Completions(MissionId::Quest1Progress), 2u) << "once by its wait, once by its start check";
    EXPECT_EQ(Current(), MissionId::Quest1Reward);

    quests->GetQuestReward(QuestId::FirstRecruits);
    Frames(3);
    CloseTargetWindow();
    EXPECT_EQ(Completions(MissionId::Quest1Reward), 1u);
    EXPECT_EQ(Current(), MissionId::Choice1Accept);
    EXPECT_TRUE(Attached<IndicatorQuest>().empty()) << "the quest's own arrow is gone once it is finished";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// The quest is put at or beyond the state the mission waits for, so the check at the mission's
// start has to settle it. For the acceptance both are covered: exactly Accepted, and Finished,
// which lies far beyond it.
TEST_F(QuestMissionsInTheGame, AQuestAlreadyPastTheMissionsStateCompletesItAtOnce) {
    struct Case {
        MissionId mission;
        Quest::State state;
        std::size_t completions;
    };
    const Case cases[] = {{MissionId::Quest1Accept, Quest::State::Accepted, 1},
                          {MissionId::Quest1Accept, Quest::State::Finished, 1},
                          {MissionId::Quest1Progress, Quest::State::Completed, 1},
                          {MissionId::Quest1Reward, Quest::State::Finished, 1}};
    Quest& quest = *quests->GetQuest(QuestId::FirstRecruits);
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.mission) + " with the quest " + ToString(c.state));
        // Without this the mission completed by an earlier case would still count as done, and the
        // chain would start a later one.
        missions->GetMissionsData().MissionsDataList.clear();
        // Set before StartAt because the mission looks at the quest's state as it starts.
        quest.Data().SetState(c.state);
        // The log still holds the lines of earlier cases, so only the difference belongs to this
        // one.
        const std::size_t before = Completions(c.mission);
        StartAt(c.mission);
        EXPECT_EQ(Completions(c.mission) - before, c.completions);
        EXPECT_TRUE(missions->IsMissionCompleted(c.mission));
    }
    EXPECT_TRUE(Attached<IndicatorToQuest>().empty()) << "no arrow was left behind";
}

// Plays the choice through the giver's popup: show it, pick the first of three items, confirm the
// outcome. The mission must wait through all of this and complete only with the confirmation.
TEST_F(QuestMissionsInTheGame, TheFirstChoicePointsAtItsGiverAndItsAnswerCompletesItTwice) {
    StartAt(MissionId::Choice1Accept);
    ASSERT_EQ(Current(), MissionId::Choice1Accept);
    ChoiceGiverSpawner* giver = factory->Map()->GetChoiceGiverSpawner(1);
    ASSERT_NE(giver, nullptr);
    // A precondition: an active timer means the giver is away, and the mission would then complete
    // at its start instead of waiting.
    ASSERT_FALSE(giver->IsTimerActive());
    auto arrows = Attached<IndicatorToChoice>();
    ASSERT_EQ(arrows.size(), 1u);
    EXPECT_EQ(arrows[0]->Spawner(), giver);
    ASSERT_NE(arrows[0]->Target(), nullptr);
    EXPECT_TRUE(arrows[0]->IsAttractAnimationPlaying());

    giver->GetQuestGiverViewChoices()->ShowPopup();
    Frames(30);
    ChoicesPopup& popup = *ui->UI()->ChoicesPopup();
    ASSERT_TRUE(popup.IsOpen());
    ASSERT_EQ(popup.Items().size(), 3u);
    // Picking an item only leads to its outcome. The answer is final with the OK button, so the
    // two clicks need this order and frames between them.
    popup.Items()[0]->Button()->OnClickUp.Raise();
    Frames(2);
    popup.OutcomeGroup()->OkButton()->OnClickUp.Raise();
    Frames(60);
    EXPECT_TRUE(giver->IsTimerActive()) << "the giver is away behind its countdown";
    EXPECT_FALSE(popup.IsOpen());
    // The OK ends the waiting run. The run started next finds the giver's timer active and
    // completes at its start, which logs the second line.
    EXPECT_EQ(Completions(MissionId::Choice1Accept), 2u) << "once by the OK, once by its start check";
    EXPECT_TRUE(missions->IsMissionCompleted(MissionId::Choice1Accept));
    EXPECT_TRUE(Attached<IndicatorToChoice>().empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// First giver 2 is answered while the mission belongs to giver 1: a completion is logged, yet the
// mission stays uncompleted and is current again. Then its config is pointed at an id without a
// spawner, and the restarted mission logs an error and completes at once.
TEST_F(QuestMissionsInTheGame, AChoiceWhoseGiverIsAwayOrMissingCompletesAtOnceAndAMissingOneIsLogged) {
    StartAt(MissionId::Choice1Accept);
    ASSERT_EQ(Current(), MissionId::Choice1Accept);
    // Another giver's answer ends the run too; the new run finds its own giver present and waits again.
    ChoiceGiverSpawner* other = factory->Map()->GetChoiceGiverSpawner(2);
    ASSERT_NE(other, nullptr);
    other->GetQuestGiverViewChoices()->ShowPopup();
    Frames(30);
    ChoicesPopup& popup = *ui->UI()->ChoicesPopup();
    popup.Items()[0]->Button()->OnClickUp.Raise();
    Frames(2);
    popup.OutcomeGroup()->OkButton()->OnClickUp.Raise();
    Frames(60);
    // The log line tells only that a run ended. Whether the mission is done is answered by
    // IsMissionCompleted, and the two differ here.
    EXPECT_EQ(Completions(MissionId::Choice1Accept), 1u);
    EXPECT_FALSE(missions->IsMissionCompleted(MissionId::Choice1Accept)) << "its own giver is still there";
    EXPECT_EQ(Current(), MissionId::Choice1Accept);

    auto* config = dynamic_cast<AcceptChoiceMissionConfig*>(missions->GetMissionConfig(MissionId::Choice1Accept));
    ASSERT_NE(config, nullptr);
    // The test relies on the map having no spawner 99. The change reaches the mission only when it
    // is started again below.
    config->ChoiceGiverSpawnerId = 99;
    missions->StartNextMission();
    Frames(2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Choice giver spawner not found."));
    EXPECT_TRUE(missions->IsMissionCompleted(MissionId::Choice1Accept));
    // Puts the id back in the config, which belongs to the content and not to this test. The
    // checks since the change are EXPECTs, which carry on after a failure, so this line is still
    // reached.
    config->ChoiceGiverSpawnerId = 1;
}
