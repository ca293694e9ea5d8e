/*
 * Sets up the quests service on top of the spy fixture, with a test factory, a counting tutorials
 * service and empty places for services the tests do not use. SetUp creates the quests but does
 * not initialize them, so a test can first give the factory a map or a base and then call
 * quests->Initialize(). After that, Recruit, Deliver and Lose raise the spy's events, and the
 * quests react to them as they would in play.
 */
#pragma once
// The content's quest chain on the quests service, with a spy whose recruits, deliveries and losses are raised
// as its recruiter and gang raise them.
#include "GameScripts/Characters/SpyFixture.h"
#include "GameScripts/Services/TestGameFactory.h"
#include "engine/physics/SphereCollider.h"
#include "game/GameScripts/Buildings/TownHall.h"
#include "game/GameScripts/Characters/Core/CharactersSpawnPoint.h"
#include "game/GameScripts/Infrastructure/Common/PlayerProgress.h"
#include "game/GameScripts/Levels/Area.h"
#include "game/GameScripts/Levels/Map.h"
#include "game/GameScripts/Quests/CatchCharacterQuest.h"
#include "game/GameScripts/Quests/QuestConfig.h"
#include "game/GameScripts/Quests/QuestsManager.h"
#include "game/GameScripts/Services/CameraManager/ICameraManager.h"
#include "game/GameScripts/Services/GameFactory/IGameFactory.h"
#include "game/GameScripts/Services/IndicatorsProvider/IIndicatorsProvider.h"
#include "game/GameScripts/Services/InputController/IInputController.h"
#include "game/GameScripts/Services/RoutineRunner/RoutineRunner.h"
#include "game/GameScripts/Services/TutorialManager/ITutorialsManager.h"

// Registered for injection once, in QuestsTest.cpp.
struct QuestsTestTutorials : ITutorialsManager {
    // Counts the calls, so that a test can prove the tutorial started once and not again.
    int camouflageStarts = 0;
    void Initialize() override {}
    void StartCamoSkillTutorial() override { ++camouflageStarts; }
    void StartUpgradeTutorial(UpgradeId, bool, Action) override {}
    void StartMissionClickTutorial() override {}
};

class QuestsTest : public SpyTest {
protected:
    void SetUp() override {
        SpyTest::SetUp();
        Service<RoutineRunner, IRoutineRunner>("runner");
        factory = locator->RegisterService<IGameFactory>(std::make_unique<TestGameFactory>());
        tutorials = locator->RegisterService<ITutorialsManager>(std::make_unique<QuestsTestTutorials>());
        // The cast gives the null pointer an interface type, so the service is registered under
        // that interface without an object behind it.
        locator->RegisterService<ICameraManager>(static_cast<ICameraManager*>(nullptr));
        locator->RegisterService<IIndicatorsProvider>(static_cast<IIndicatorsProvider*>(nullptr));
        locator->RegisterService<IInputController>(static_cast<IInputController*>(nullptr));
        quests = locator->RegisterService<IQuestsManager>(std::make_unique<QuestsManager>());
        // Injection waits until the services above are registered, since the manager takes its
        // dependencies from the locator.
        ServicesInjector::Inject(static_cast<IInjectable*>(quests), InjectionMethod::ClassHierarchy);
        factory->spy = MakeSpy();
        Frames(1);
    }
    Quest& Get(QuestId id) { return *quests->GetQuest(id); }
    Quest::State StateOf(QuestId id) { return Get(id).Data().GetState(); }
    // Null means that nothing is saved for the quest. A save with no quests section at all gives
    // the same answer.
    std::shared_ptr<PlayerProgress::QuestsData::QuestData> Saved(QuestId id) {
        return progress->progress.Quests ? progress->progress.Quests->GetQuestData(id) : nullptr;
    }
    // Raises the recruiter's event for a newly made person. Nobody joins the gang here, so Deliver
    // and Lose work from the kind alone and need no earlier Recruit.
    void Recruit(CharacterId id, int count = 1) {
        for (int i = 0; i < count; ++i) {
            Citizen* person = Person("person", id, {20, 0, 20});
            spy->Recruiter()->OnRecruited.Raise(*person);
        }
    }
    void Deliver(CharacterId id, int count = 1) {
        for (int i = 0; i < count; ++i) spy->Gang()->OnMemberSentToBase.Raise(id);
    }
    void Lose(CharacterId id, int count = 1) {
        for (int i = 0; i < count; ++i) spy->Gang()->OnMemberDestroyed.Raise(id);
    }
    // Accepted, its three students recruited and delivered: Completed.
    void CompleteFirstRecruits() {
        // Needs initialized quests, because only an available quest can be accepted. The frames
        // between recruiting and delivering let the quest reach stage 2.
        quests->AcceptQuest(QuestId::FirstRecruits);
        Recruit(CharacterId::Student, 3);
        Frames(2);
        Deliver(CharacterId::Student, 3);
        Frames(2);
        // A failed assertion here leaves this helper but not the calling test, which then
        // continues with an unfinished quest.
        ASSERT_EQ(StateOf(QuestId::FirstRecruits), Quest::State::Completed);
    }
    Currency& Bills() { return currencies->GetCurrency(CurrencyId::Bills); }

    TestGameFactory* factory = nullptr;
    QuestsTestTutorials* tutorials = nullptr;
    IQuestsManager* quests = nullptr;
};

