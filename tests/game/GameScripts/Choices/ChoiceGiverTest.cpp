/*
 * Tests a choice giver that goes away for the minutes of its event and comes back when they have
 * passed, also when the game was closed meanwhile. The giver is loaded from a JSON document with
 * its timer, body and countdown display, on top of services registered in SetUp. A restart is
 * played by Close, which saves and destroys the giver and drops the loaded save store, followed by
 * MakeGiver, which loads the same document again. Between the two a test moves the clock, so the
 * remaining time has to come from the saved file and the clock.
 */
#include <string>
#include <vector>

#include "GameScripts/Services/ProgressInMemory.h"
#include "TemporaryDataDirectory.h"
#include "UI/UIFixture.h"
#include "engine/assets/Catalogue.h"
#include "engine/storage/SaveStore.h"
#include "game/AssetsHyperCasualTemplate/Timer/Scripts/TimerRealtime.h"
#include "game/GameScripts/Choices/ChoiceConfig.h"
#include "game/GameScripts/Choices/ChoiceGiverSpawner.h"
#include "game/GameScripts/Choices/ChoicesConfig.h"
#include "game/GameScripts/Choices/QuestGiverViewChoices.h"
#include "game/GameScripts/Effects/ParticlesEffect.h"
#include "game/GameScripts/Infrastructure/Reporting/RunSummary.h"
#include "game/GameScripts/Services/AssetsProvider/AssetsProvider.h"
#include "game/GameScripts/Services/ConfigsProvider/ConfigsProvider.h"
#include "game/GameScripts/Services/EffectsServices/IEffectsFactory.h"
#include "game/GameScripts/Services/RoutineRunner/RoutineRunner.h"
#include "game/GameScripts/Services/SaveLoadManager/SaveLoadManager.h"
#include "game/GameScripts/Services/UIFactory/UIFactory.h"

namespace {

// Hands out one smoke effect and counts the requests.
class SmokeOnly : public engine::Behaviour, public IEffectsFactory {
public:
    int requests = 0;
    ParticlesEffect* smoke = nullptr;
    void Initialize(std::function<void()> onComplete) override { onComplete(); }
    bool IsReady() const override { return true; }
    engine::Task<ParticlesEffect*> GetEffect(EffectsId) override {
        ++requests;
        // The task is already complete and hands out the same effect each time, so a caller gets
        // it without waiting a frame.
        return engine::Task<ParticlesEffect*>::FromResult(smoke);
    }
};

// A giver of the fixed event BribeSenator with its timer on its own object, a body and a countdown display.
std::string GiverDocument(int timerId) {
    // The numbers tie the parts together: the spawner names its timer, view, body and time group
    // by the ids given further on, so an id has to be changed in both places. The timer's id
    // appears twice for that reason, and it is also the id the giver reports.
    return R"({"objects": [{"name": "ChoiceGiver 1",
        "components": [{"type": "ChoiceGiverSpawner", "timer": )" + std::to_string(timerId) +
           R"(, "questGiverViewChoices": 103, "character": 104, "timeGroup": 105},
                       {"type": "TimerRealtime", "id": )" + std::to_string(timerId) + R"(, "timerViews": [106]},
                       {"type": "QuestGiverViewChoices", "id": 103, "choiceId": 3}],
        "children": [{"name": "Body", "components": [{"type": "NPC", "id": 104}]},
                     {"name": "Time", "transform": {"type": "Transform", "id": 105}, "components": [{"type": "TimerView", "id": 106, "timeTextField": 107},
                                                      {"type": "TextLabel", "id": 107}]}]}]})";
}

}  // namespace

// Uses the real configs, timer and save manager, while the player's progress stays in memory and
// the effects are only counted.
class ChoiceGiverTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        engine::Catalogue::SetManifest(engine::Manifest::Load(SPYCITY_CONTENT_DIR));
        auto* services = &locator->GetGameObject();
        auto* runner = engine::GameObject::Create("runner", &services->GetTransform())->AddComponent<RoutineRunner>();
        saveLoad = engine::GameObject::Create("save", &services->GetTransform())->AddComponent<SaveLoadManager>();
        effects = engine::GameObject::Create("effects", &services->GetTransform())->AddComponent<SmokeOnly>();
        effects->smoke = engine::GameObject::Create("Smoke")->AddComponent<ParticlesEffect>();
        locator->RegisterService<IRoutineRunner>(static_cast<IRoutineRunner*>(runner));
        locator->RegisterService<SaveLoadManager>(saveLoad);
        locator->RegisterService<IEffectsFactory>(static_cast<IEffectsFactory*>(effects));
        locator->RegisterService<IPlayerProgressManager>(std::make_unique<ProgressInMemory>());
        locator->RegisterService<IAssetsProvider>(std::make_unique<AssetsProvider>());
        // No UI root: the givers here are only sent away and brought back.
        locator->RegisterService<IUIFactory>(static_cast<IUIFactory*>(
            engine::GameObject::Create("ui", &services->GetTransform())->AddComponent<UIFactory>()));
        configs = locator->RegisterService<IConfigsProvider>(std::make_unique<ConfigsProvider>());
        // The provider is injected before it loads, and the manifest was set at the start of
        // SetUp, because loading goes by the content's catalogue.
        ServicesInjector::Inject(static_cast<IInjectable*>(configs), InjectionMethod::ClassHierarchy);
        configs->LoadConfigsNow();
    }
    ChoiceGiverSpawner& MakeGiver() {
        ChoiceGiverSpawner& giver = LoadComponent<ChoiceGiverSpawner>(GiverDocument(TimerId));
        // The state after a restart is settled in that frame, so a test can check the giver as
        // soon as this returns.
        Frames(1);  // its first frame
        return giver;
    }
    // The game closed: the timer saves on the loss of focus, and the next run reads the file afresh.
    void Close(ChoiceGiverSpawner& giver) {
        // The focus is lost while the giver still exists, because its timer is what saves. The
        // frame after Destroy lets it go before another giver with the same id is loaded, and only
        // then is the store reset.
        engine::World::Get().RaiseApplicationFocus(false);
        engine::GameObject::Destroy(&giver.GetGameObject());
        Frames(1);
        engine::SaveStore::ResetDefault();
    }
    static bool TimeShown(ChoiceGiverSpawner& giver) {
        // Looks at the display's own switch, not at whether its parents are active.
        return giver.GetTransform().Find("Time")->GetGameObject().ActiveSelf();
    }
    // Stays the same across a restart, so the new giver finds the countdown saved by the old one.
    static constexpr int TimerId = 1;

    TemporaryDataDirectory data;
    SaveLoadManager* saveLoad = nullptr;
    SmokeOnly* effects = nullptr;
    ConfigsProvider* configs = nullptr;
};

TEST_F(ChoiceGiverTest, AnAnsweredGiverGoesForTheEventsMinutesAndComesBackWhenTheyPassedAlsoAcrossARestart) {
    ChoiceGiverSpawner& giver = MakeGiver();
    EXPECT_EQ(giver.Id(), TimerId);
    EXPECT_FALSE(giver.IsTimerActive()) << "a first start has no countdown";
    EXPECT_FALSE(TimeShown(giver));
    int started = 0;
    int ready = 0;
    giver.OnCountdownStarted.Subscribe([&started] { ++started; });
    giver.OnReady.Subscribe([&ready] { ++ready; });

    // A giver may already have asked for smoke while starting, so the check below compares with
    // this count and not with zero.
    const int smokes = effects->requests;
    giver.StartCountdown();
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(giver.IsTimerActive());
    EXPECT_TRUE(TimeShown(giver));
    EXPECT_EQ(effects->requests, smokes + 1) << "a puff as it goes";
    ASSERT_NE(giver.GetQuestGiverViewChoices()->Config(), nullptr);
    EXPECT_EQ(giver.GetQuestGiverViewChoices()->Config()->Id, ChoiceId::BribeSenator);
    EXPECT_NEAR(giver.GetComponent<TimerRealtime>()->CurrentRemainingTimeSeconds(), 900, 0.1f) << "15 minutes";
    // The run summary lists the seconds by giver id, written as text, here "1".
    EXPECT_NEAR(RunSummary::Collect()["choices"]["giversSecondsLeft"]["1"].get<float>(), 900, 0.1f);
    Frames(60);

    // The time closed is in seconds and may be negative, for a clock set back; away tells whether
    // the giver should still be gone after the restart.
    struct Case {
        const char* name;
        double closedFor;
        bool away;
    };
    // Against a countdown of 900 seconds, 100 leaves about 800, an hour back must not end it, and
    // 960 is a minute more than needed. The case that ends the countdown has to be last, as the
    // others need it running.
    for (Case c : {Case{"still counting", 100, true}, Case{"clock set back", -3600, true},
                   Case{"passed while closed", 960, false}}) {
        SCOPED_TRACE(c.name);
        // Looked up anew in each round, since Close destroys the giver of the round before; the
        // reference from the start of the test is no longer valid after the first one.
        ChoiceGiverSpawner& before = *engine::GameObject::FindObjectsOfType<ChoiceGiverSpawner>().front();
        Close(before);
        // A tick is 100 nanoseconds, so a second is 1e7 of them: 100 seconds add 1,000,000,000
        // ticks.
        clock->SetUtcTicks(clock->UtcTicks() + static_cast<std::int64_t>(c.closedFor * 1e7));
        ChoiceGiverSpawner& after = MakeGiver();
        EXPECT_EQ(after.IsTimerActive(), c.away);
        EXPECT_EQ(TimeShown(after), c.away);
        if (c.away) {
            // Undo the jump, so that the next case starts from the same countdown.
            clock->SetUtcTicks(clock->UtcTicks() - static_cast<std::int64_t>(c.closedFor * 1e7));
        }
    }
}

TEST_F(ChoiceGiverTest, AnEventOfNoMinutesBringsTheGiverBackAtOnceAfterItWasSeenToGo) {
    auto* config = configs->GetConfig<ChoicesConfig>();
    // Changes the loaded config in place, before the giver is made, so the giver meets an event of
    // 0 minutes.
    config->GetConfig(ChoiceId::BribeSenator).Countdown = 0;
    ChoiceGiverSpawner& giver = MakeGiver();
    std::vector<std::string> events;
    giver.OnCountdownStarted.Subscribe([&events] { events.push_back("started"); });
    giver.OnReady.Subscribe([&events] { events.push_back("ready"); });
    giver.StartCountdown();
    // Both events arrive inside StartCountdown, with no frame run in between, and in this order:
    // listeners see the giver go before it is ready again.
    EXPECT_EQ(events, (std::vector<std::string>{"started", "ready"}));
    EXPECT_FALSE(giver.IsTimerActive());
    EXPECT_FALSE(TimeShown(giver));
}
