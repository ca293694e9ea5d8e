/*
 * Tests the rules of the quest chain without any views: which quest is available, how events turn
 * into steps, when a stage or state changes, what a claim pays and what gets saved. The tests
 * start by initializing the quests or by first building a small map for them. Events are counted
 * inside the call that raises them, while moves to the next stage, to completion or to the next
 * quest happen in later frames. That is why some checks come before a Frames call and others after
 * it.
 */
#include "GameScripts/Quests/QuestsFixture.h"

REGISTER_INJECTION(QuestsTestTutorials, void)

TEST_F(QuestsTest, TheFirstQuestIsAvailableAtOnceAndEachClaimMakesTheNextAvailable) {
    quests->Initialize();
    EXPECT_EQ(StateOf(QuestId::FirstRecruits), Quest::State::Available);
    ASSERT_NE(Saved(QuestId::FirstRecruits), nullptr);
    EXPECT_EQ(Saved(QuestId::FirstRecruits)->State, Quest::State::Available);
    // The loop starts at 1 to skip the first quest, which is the one that begins available.
    for (int i = 1; i < QuestIdCount; ++i) {
        EXPECT_EQ(StateOf(static_cast<QuestId>(i)), Quest::State::Locked) << i;
        EXPECT_EQ(Saved(static_cast<QuestId>(i)), nullptr) << "a locked quest writes nothing";
    }
    // Accepting a locked quest is ignored without changing its state.
    quests->AcceptQuest(QuestId::WomenRecruits);
    EXPECT_EQ(StateOf(QuestId::WomenRecruits), Quest::State::Locked) << "only an available quest is accepted";

    CompleteFirstRecruits();
    quests->GetQuestReward(QuestId::FirstRecruits);
    EXPECT_EQ(Bills().Amount(), 100u);
    EXPECT_EQ(currencies->GetCurrency(CurrencyId::Experience).Amount(), 100u);
    EXPECT_TRUE(quests->IsQuestFinished(QuestId::FirstRecruits));
    // The claim pays within the call, but the next quest opens only once frames have run. The two
    // checks around Frames pin down that order.
    EXPECT_EQ(StateOf(QuestId::WomenRecruits), Quest::State::Locked);
    Frames(2);
    EXPECT_EQ(StateOf(QuestId::WomenRecruits), Quest::State::Available);
    EXPECT_EQ(StateOf(QuestId::BoxersRecruits), Quest::State::Locked);
}

TEST_F(QuestsTest, RecruitsAndDeliveriesOfTheKindCountInEitherStageUpToTheirTargets) {
    quests->Initialize();
    quests->AcceptQuest(QuestId::FirstRecruits);
    EXPECT_TRUE(quests->IsCharacterIsAnyQuestTarget(CharacterId::Student));
    EXPECT_FALSE(quests->IsCharacterIsAnyQuestTarget(CharacterId::Girl));
    Quest& quest = Get(QuestId::FirstRecruits);
    Deliver(CharacterId::Student);  // a delivery in stage 1 counts toward stage 2
    Recruit(CharacterId::Girl);
    Deliver(CharacterId::Girl);
    // Five recruits against a target of three: the count stops at 3. The girl recruited and
    // delivered before adds nothing, as this quest wants students.
    Recruit(CharacterId::Student, 5);
    EXPECT_EQ(quest.Data().GetStageCompletedSteps(1), 3.0f) << "capped at the target";
    EXPECT_EQ(quest.Data().GetStageCompletedSteps(2), 1.0f);
    Frames(2);
    EXPECT_EQ(quest.Data().CurrentStageNumber(), 2);
    // One delivery was stored during stage 1, so these four would make five. The count is again
    // held at 3.
    Deliver(CharacterId::Student, 4);
    EXPECT_EQ(quest.Data().GetStageCompletedSteps(2), 3.0f);
    Frames(2);
    EXPECT_EQ(StateOf(QuestId::FirstRecruits), Quest::State::Completed);
    EXPECT_FALSE(quests->IsCharacterIsAnyQuestTarget(CharacterId::Student));
}

TEST_F(QuestsTest, ALossInStageTwoSendsTheQuestBackToRecruitingAndItCompletesOnlyAfterNewDeliveries) {
    quests->Initialize();
    quests->AcceptQuest(QuestId::FirstRecruits);
    Quest& quest = Get(QuestId::FirstRecruits);
    Recruit(CharacterId::Student, 3);
    Frames(2);
    Deliver(CharacterId::Student);
    ASSERT_EQ(quest.Data().CurrentStageNumber(), 2);
    // The counts run as follows: three recruits fill stage 1, and losing two with the clear brings
    // it to 1 and the stage back to 1. The single delivery made before stays in stage 2.
    Lose(CharacterId::Student, 2);  // an arrest clears two members of the gang
    spy->Gang()->OnMembersCleared.Raise();
    EXPECT_EQ(quest.Data().CurrentStageNumber(), 1);
    EXPECT_EQ(quest.Data().GetStageCompletedSteps(1), 1.0f) << "two of this run's recruits taken back";
    Lose(CharacterId::Student);
    EXPECT_EQ(quest.Data().GetStageCompletedSteps(1), 1.0f) << "the clear reset the count of this run";
    // Stage 2 now holds 1 + 2 = 3 steps, but completion is judged on the current stage. Five
    // frames make sure that the quest does not slip through.
    Deliver(CharacterId::Student, 2);
    Frames(5);
    EXPECT_EQ(StateOf(QuestId::FirstRecruits), Quest::State::Accepted) << "stage 2 is full but the stage is 1";
    // Stage 1 goes from 1 to 3 again. The quest moves to stage 2, finds it already full and
    // completes without another delivery.
    Recruit(CharacterId::Student, 2);
    Frames(3);
    EXPECT_EQ(quest.Data().CurrentStageNumber(), 2);
    EXPECT_EQ(StateOf(QuestId::FirstRecruits), Quest::State::Completed);
}

TEST_F(QuestsTest, ARewardIsPaidOnlyForACompletedQuestAndTheCamouflageQuestUnlocksTheSkill) {
    quests->Initialize();
    // The quest is available but not completed, so the claim is refused with a warning, and
    // neither money nor state changes.
    quests->GetQuestReward(QuestId::FirstRecruits);
    EXPECT_EQ(Bills().Amount(), 0u);
    EXPECT_EQ(StateOf(QuestId::FirstRecruits), Quest::State::Available) << "an available quest is not finished";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "only when completed"));

    Quest& janitors = Get(QuestId::JanitorRecruits);
    ASSERT_EQ(janitors.Config().RewardType, QuestConfig::QuestRewardType::CamoSkillUnlock);
    // The state is forced so that the test need not play through the quests before this one. The
    // reward is then the skill in place of money, so the bills stay at zero.
    janitors.StartState(Quest::State::Completed);
    janitors.GetReward();
    EXPECT_TRUE(progress->progress.CamoSkill->IsUnlocked.Value());
    EXPECT_EQ(tutorials->camouflageStarts, 1);
    EXPECT_EQ(Bills().Amount(), 0u);
    EXPECT_EQ(StateOf(QuestId::JanitorRecruits), Quest::State::Finished);
    janitors.GetReward();
    EXPECT_EQ(tutorials->camouflageStarts, 1) << "a finished quest pays nothing again";
}

TEST_F(QuestsTest, TheSavedDataWrapperLeavesNoEntryForItsNoOpsAndAnUnknownIdIsLogged) {
    quests->Initialize();
    // This quest is still locked and has no saved entry, which is the state the no-op changes must
    // preserve.
    Quest::QuestDataNullable& data = Get(QuestId::WomenRecruits).Data();
    const std::pair<const char*, std::function<void()>> noOps[] = {
        {"state Locked", [&] { data.SetState(Quest::State::Locked); }},
        {"stage 1", [&] { data.SetCurrentStageNumber(1); }},
        {"no steps added to stage 1", [&] { data.AddStageCompletedSteps(1, 0); }},
        {"no steps removed from stage 1", [&] { data.RemoveStageCompletedSteps(1, 0); }},
    };
    int changes = 0;
    auto counting = data.OnStageProgressChanged.Connect([&](std::int32_t, float) { ++changes; });
    // The changes run one after another on the same data, so an entry left by one would also fail
    // the rows after it.
    for (const auto& [name, change] : noOps) {
        change();
        EXPECT_TRUE(data.IsNull()) << name;
    }
    EXPECT_EQ(changes, 0);
    // With no entry the stage reads 0, not 1, even after stage 1 was set, because that call left
    // nothing behind.
    EXPECT_EQ(data.CurrentStageNumber(), 0);
    // Zero steps on stage 2 still create an entry and announce a change, unlike zero steps on
    // stage 1.
    data.AddStageCompletedSteps(2, 0);
    EXPECT_FALSE(data.IsNull()) << "a later stage is a real change";
    EXPECT_EQ(changes, 1);
    // Taking one step from zero leaves zero, so the count never turns negative here.
    data.RemoveStageCompletedSteps(2, 1);
    EXPECT_EQ(data.GetStageCompletedSteps(2), 0.0f);

    // The count is one past the last valid id, which is the 13 in the expected message. An unknown
    // id is logged and answered with false.
    const auto unknown = static_cast<QuestId>(QuestIdCount);
    quests->AcceptQuest(unknown);
    EXPECT_FALSE(quests->IsQuestFinished(unknown));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "QuestsManager.GetCurrentQuest(13): not found."));
}

TEST_F(QuestsTest, TheTargetIsTheClosestOpenSpawnPointOfTheKindInStageOneAndTheBaseInStageTwo) {
    auto* open = engine::GameObject::Create("Arizona")->AddComponent<Area>();
    open->SetId(AreaId::Arizona);
    ServicesInjector::Inject(static_cast<engine::Component*>(open), InjectionMethod::ClassHierarchy);
    open->MakeUnlocked();
    auto* pointObject = engine::GameObject::Create("students");
    pointObject->GetTransform().SetPosition({10, 0, 0});
    auto* point = pointObject->AddComponent<CharactersSpawnPoint>();
    point->SetCharacterIds({CharacterId::Student});
    // The 4 is the circle's radius, and it comes back as the target's radius in stage 1.
    point->SetArea(CharactersSpawnPoint::SpawnAreaShape::Circle, 4, {});
    open->SetCharactersSpawnPoints({point});
    auto* map = engine::GameObject::Create("map")->AddComponent<Map>();
    map->SetStates({open});
    auto* baseObject = engine::GameObject::Create("base");
    auto* trigger = baseObject->AddComponent<engine::SphereCollider>();
    trigger->SetRadius(6);
    auto* base = baseObject->AddComponent<TownHall>();
    // In stage 2 the radius comes from this collider, so the base reports 6.
    base->SetRadiusCollider(trigger);
    factory->map = map;
    factory->base = base;
    quests->Initialize();
    Quest& quest = Get(QuestId::FirstRecruits);

    float radius = -1;
    // The region was given no giver views, so the search for a giver finds none and the target is
    // null. The same holds at the end, when the quest is completed.
    EXPECT_EQ(quest.GetCurrentTarget(radius), nullptr) << "an available quest shows its giver";
    quests->AcceptQuest(QuestId::FirstRecruits);
    EXPECT_EQ(quest.GetCurrentTarget(radius), &point->GetTransform());
    EXPECT_EQ(radius, 4.0f);
    Recruit(CharacterId::Student, 3);
    Frames(2);
    EXPECT_EQ(quest.GetCurrentTarget(radius), &base->GetTransform());
    EXPECT_EQ(radius, 6.0f);
    Deliver(CharacterId::Student, 3);
    Frames(2);
    ASSERT_EQ(StateOf(QuestId::FirstRecruits), Quest::State::Completed);
    EXPECT_EQ(quest.GetCurrentTarget(radius), nullptr) << "a completed quest shows its giver";

    // Without a spawn point of the kind there is nothing to show, and play goes on.
    Quest& women = Get(QuestId::WomenRecruits);
    // Started directly from locked. This quest wants girls, and the one spawn point on the map
    // makes students.
    women.StartState(Quest::State::Accepted);
    EXPECT_EQ(women.GetCurrentTarget(radius), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no spawn point of Girl"));
    // Showing a target that does not exist must not leave the player without control.
    women.ShowTarget();
    EXPECT_TRUE(control->IsEnabled());
}
