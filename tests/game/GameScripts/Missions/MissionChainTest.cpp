/*
 * Runs a MissionsManager over a hand-built chain of probe missions, with configs and progress kept
 * in memory and analytics replaced by a recorder. The fixture registers the services, injects the
 * manager and registers the probe kind. A test then adds configs and saved steps, starts a mission
 * and lets frames pass where a routine has to react. The assertions read the saved progress, the
 * log and the recorded events, and one static flag shared by the probes lets the waiting ones
 * finish. A second, plain fixture loads the content's configs and checks the listed missions'
 * data.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "EngineFixture.h"
#include "engine/assets/Catalogue.h"
#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/routines/NextFrame.h"
#include "engine/routines/WaitUntil.h"
#include "engine/physics/BoxCollider.h"
#include "game/GameScripts/Buildings/CityGate.h"
#include "game/GameScripts/Buildings/CityGateOpenWithMissionHandler.h"
#include "game/GameScripts/Infrastructure/Services/ServicesInjector.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Missions/Configs/UpgradeSkillMissionConfig.h"
#include "game/GameScripts/Missions/Core/Mission.h"
#include "game/GameScripts/PlayerUpgrades/PlayerUpgradesConfig.h"
#include "game/GameScripts/Missions/Core/MissionKinds.h"
#include "game/GameScripts/Missions/Core/MissionsConfig.h"
#include "game/GameScripts/Services/AnalyticsManager/IAnalyticsManager.h"
#include "game/GameScripts/Services/CameraManager/ICameraManager.h"
#include "game/GameScripts/Services/InputController/IInputController.h"
#include "game/GameScripts/Services/MissionsManager/MissionsManager.h"
#include "game/GameScripts/Services/PlayerController/IPlayerController.h"
#include "game/GameScripts/Services/RoutineRunner/RoutineRunner.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"
#include "game/GameScripts/Services/VibrationController/IVibrationController.h"
#include "GameScripts/Services/ConfigsInMemory.h"
#include "GameScripts/Services/ProgressInMemory.h"

namespace {

// A kind of the tests' own: it completes in its first step, or once told, or never.
class ProbeMissionConfig : public MissionConfig {
public:
    // SaveStepsWithoutCompleting writes a step count of zero and ends its routine, so the mission
    // has run and still stays the current one.
    enum class Behaviour { CompleteAtOnce, CompleteWhenTold, SaveStepsWithoutCompleting };
    Behaviour behaviour = Behaviour::CompleteWhenTold;
    // This name is the key under which SetUp registers the probe's factory in MissionKinds. The
    // two strings must match, or starting the mission finds no class.
    std::string ScriptName() const override { return "ProbeMission"; }
};

class ProbeMission : public Mission {
public:
    // The cast is unchecked, so this kind may be built only from a ProbeMissionConfig. The mission
    // keeps a reference, so the config must outlive it.
    explicit ProbeMission(MissionConfig& config)
        : Mission(config), probe(static_cast<ProbeMissionConfig&>(config)) {}
    // One flag for all probes, so a single assignment releases whichever one is waiting. A static
    // keeps its value between tests, which is why SetUp resets it.
    static inline bool told = false;

protected:
    engine::Routine MissionProgress() override {
        if (probe.behaviour == ProbeMissionConfig::Behaviour::CompleteAtOnce) {
            // The next mission is started and logged from inside this call, before it returns. The
            // hand-over test depends on that order.
            ForceCompleteMission();
            // Still inside the step that completed it: the mission has been replaced but must still be whole.
            engine::Log::Info("probe {} after its completion", ToString(Config().Id));
            co_return;
        }
        if (probe.behaviour == ProbeMissionConfig::Behaviour::SaveStepsWithoutCompleting) {
            // Zero is below every target the tests give a probe (1 or 3), so saving it cannot
            // count as completion.
            SetSteps(0);
            co_return;
        }
        auto isTold = [] { return told; };
        // The flag is polled and not signalled, so a test that sets it must let frames pass before
        // it looks for the completion.
        co_await engine::WaitUntil{isTold};
        // The steps come first and the completion second, which gives the StepComplete event
        // followed by the Complete event that the first test expects.
        CompleteSteps(Config().TargetSteps);
        InvokeOnCompleted();
    }
    engine::Transform* GetCurrentTarget() override { return nullptr; }

private:
    ProbeMissionConfig& probe;
};

// The defaulted equality lets a test compare the whole recorded sequence with an expected one,
// order included.
struct SentEvent {
    MissionId id;
    IAnalyticsManager::EventMissionProgressionType type;
    bool operator==(const SentEvent&) const = default;
};

// Analytics records what it is asked to send, and logs it, so the order against the chain's lines shows.
struct RecordingAnalytics : IAnalyticsManager {
    std::vector<SentEvent> sent;
    // Reports back within the call, so nothing that waits for analytics to be ready is held up by
    // frames.
    void Initialize(Action done) override { done(); }
    bool IsReady() const override { return true; }
    void SendMissionEvent(MissionId id, EventMissionProgressionType type) override {
        sent.push_back({id, type});
        // The hand-over test searches the log for this exact wording, so a change of format has to
        // be made in both places.
        engine::Log::Info("sent {} {}", ToString(id), ToString(type));
    }
    void SendProgressionEvent(EventProgressionType, EventLevelType, AreaId) override {}
    void SendProgressionEvent(EventProgressionType, EventLevelType) override {}
};

}  // namespace

REGISTER_INJECTION(ProbeMission, Mission)

using Start = IAnalyticsManager::EventMissionProgressionType;

// Builds a bare service locator instead of booting the game. The services the chain works with are
// in memory or taken from the game, and the rest are registered as null.
class MissionChain : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* object = engine::GameObject::Create("locator");
        locator = object->AddComponent<ServicesLocator>();
        auto* runner = object->AddComponent<RoutineRunner>();
        locator->BecomeInstance();
        // Ownership goes to the locator as a unique_ptr. The pointer that comes back has the
        // concrete type, so tests can reach members such as configs and progress directly.
        configs = locator->RegisterService<IConfigsProvider>(std::make_unique<ConfigsInMemory>());
        progress = locator->RegisterService<IPlayerProgressManager>(std::make_unique<ProgressInMemory>());
        // The runner is a component that belongs to its game object, so it is registered by plain
        // pointer, unlike the services handed over as unique_ptr.
        locator->RegisterService<IRoutineRunner>(static_cast<IRoutineRunner*>(runner));
        // These five are registered as null, so nothing exercised by this fixture may call through
        // them. A probe that needed one would have to register a working service here first.
        locator->RegisterService<ICameraManager>(nullptr);
        locator->RegisterService<IPlayerController>(nullptr);
        locator->RegisterService<IUIFactory>(nullptr);
        locator->RegisterService<IInputController>(nullptr);
        locator->RegisterService<IVibrationController>(nullptr);
        analytics = locator->RegisterService<IAnalyticsManager>(std::make_unique<RecordingAnalytics>());
        missions = locator->RegisterService<IMissionsManager>(std::make_unique<MissionsManager>());
        // Injection comes after the registrations because the manager can be given only what the
        // locator already holds. A service added below this line would come too late for it.
        ServicesInjector::Inject(static_cast<IInjectable*>(missions), InjectionMethod::ClassHierarchy);
        auto chain = std::make_unique<MissionsConfig>();
        // The raw pointer is taken before the move, so Add can still append missions once the
        // configs service owns the chain. The chain is empty at this point.
        chainConfig = chain.get();
        configs->configs[typeid(MissionsConfig)] = std::move(chain);
        // MissionKinds is one shared instance, so this registration would outlast the test if
        // TearDown did not withdraw it.
        MissionKinds::Instance().Register("ProbeMission", [](MissionConfig& config) {
            return std::make_shared<ProbeMission>(config);
        });
        ProbeMission::told = false;
    }
    void TearDown() override {
        MissionKinds::Instance().Unregister("ProbeMission");
        EngineTest::TearDown();
    }
    // Appends a probe config to the chain, so the order of the Add calls is the order of the
    // missions. The link holds a plain pointer, and the fixture's owned list keeps the object
    // alive. The returned reference stays valid when that list grows, since only the unique_ptr is
    // moved and not the config.
    ProbeMissionConfig& Add(MissionId id, ProbeMissionConfig::Behaviour behaviour, std::int32_t target = 1) {
        auto config = std::make_unique<ProbeMissionConfig>();
        config->Id = id;
        config->behaviour = behaviour;
        config->TargetSteps = target;
        ProbeMissionConfig& held = *config;
        engine::AssetLink<MissionConfig> link;
        link.asset = config.get();
        chainConfig->Configs().push_back(link);
        owned.push_back(std::move(config));
        return held;
    }
    // Looks the missions record up anew at each call instead of keeping a pointer, so it is also
    // right after a test has cleared the progress.
    PlayerProgress::MissionsData& Record() { return *progress->progress.Missions; }
    // Gives the matching messages in log order with repeats kept, so a test can check how often a
    // line came and not merely that it came.
    std::vector<std::string> Lines(const std::string& containing) const {
        std::vector<std::string> lines;
        for (const auto& e : log.Entries()) {
            if (e.message.find(containing) != std::string::npos) lines.push_back(e.message);
        }
        return lines;
    }

    // Borrowed pointers: the locator belongs to its game object, and the services and the chain to
    // those they were handed to.
    ServicesLocator* locator = nullptr;
    ConfigsInMemory* configs = nullptr;
    ProgressInMemory* progress = nullptr;
    RecordingAnalytics* analytics = nullptr;
    MissionsManager* missions = nullptr;
    MissionsConfig* chainConfig = nullptr;
    // Fixture members are destroyed after TearDown has run, so the configs outlive the missions
    // that refer to them during a test.
    std::vector<std::unique_ptr<ProbeMissionConfig>> owned;
};

// The later mission has 3 of 3 steps saved and so counts as done, yet the start goes to the first
// entry, which has no record. Completing that one leaves nothing to start, and the manager keeps
// the finished mission as current instead of clearing it.
TEST_F(MissionChain, TheFirstUncompletedMissionOfTheListIsStartedWhateverLaterOnesHold) {
    Add(MissionId::FirstRecruiting, ProbeMissionConfig::Behaviour::CompleteWhenTold);
    Add(MissionId::FirstEscort, ProbeMissionConfig::Behaviour::CompleteWhenTold, 3);
    Record().SetMissionCompletedSteps(MissionId::FirstEscort, 3);
    missions->Initialize();
    missions->StartNextMission();
    ASSERT_NE(missions->CurrentMission(), nullptr);
    EXPECT_EQ(missions->CurrentMission()->Config().Id, MissionId::FirstRecruiting);
    EXPECT_TRUE(analytics->sent.empty()) << "no record yet: no start event";

    ProbeMission::told = true;
    Frames(2);
    EXPECT_TRUE(missions->IsMissionCompleted(MissionId::FirstRecruiting));
    ASSERT_NE(missions->CurrentMission(), nullptr) << "with the chain done the current mission stays";
    EXPECT_EQ(missions->CurrentMission()->Config().Id, MissionId::FirstRecruiting);
    // Exactly one line: the search for a successor is made once after the completion and is not
    // repeated in the frames that follow.
    EXPECT_EQ(Lines("No uncompleted mission config found.").size(), 1u);
    EXPECT_EQ(analytics->sent, (std::vector<SentEvent>{{MissionId::FirstRecruiting, Start::StepComplete},
                                                      {MissionId::FirstRecruiting, Start::Complete}}));
}

// The hand-over is nested inside StartNextMission. FirstRecruiting completes, FirstEscort starts
// and sends its Start event, and only then does the Complete event of the first go out and its
// routine continue. The checks on the order run before any frame passes, which shows that one call
// does it all.
TEST_F(MissionChain, AMissionCompletedInItsFirstStepHandsOverWithinOneCallAndReportsLast) {
    Add(MissionId::FirstRecruiting, ProbeMissionConfig::Behaviour::CompleteAtOnce);
    Add(MissionId::FirstEscort, ProbeMissionConfig::Behaviour::SaveStepsWithoutCompleting);
    // A record of zero steps is enough for a start event to be sent. FirstRecruiting gets no
    // record, so it sends none.
    Record().SetMissionCompletedSteps(MissionId::FirstEscort, 0);
    missions->Initialize();
    missions->StartNextMission();
    ASSERT_NE(missions->CurrentMission(), nullptr);
    EXPECT_EQ(missions->CurrentMission()->Config().Id, MissionId::FirstEscort);
    // Rebuilds the order of the six texts from the log. The searched text is stored and not the
    // full message, so other words in a log line do not disturb the comparison.
    std::vector<std::string> order;
    for (const auto& e : log.Entries()) {
        for (const char* text : {"Starting mission: FirstRecruiting", "Mission FirstRecruiting completed.",
                                 "Starting mission: FirstEscort", "sent FirstEscort Start",
                                 "sent FirstRecruiting Complete", "probe FirstRecruiting after its completion"}) {
            if (e.message.find(text) != std::string::npos) order.push_back(text);
        }
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Starting mission: FirstRecruiting", "Mission FirstRecruiting completed.",
                                               "Starting mission: FirstEscort", "sent FirstEscort Start",
                                               "sent FirstRecruiting Complete",
                                               "probe FirstRecruiting after its completion"}));
    EXPECT_EQ(analytics->sent.front(), (SentEvent{MissionId::FirstEscort, Start::Start}))
        << "the completed mission sent no start event";
    Frames(2);  // the replaced mission is released after its step
    // Checked after the frames, so that an error logged while the replaced mission is being
    // released is counted too.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// The mission is started straight from a config, so the chain plays no part. An unregistered name
// must give a logged error and leave no current mission.
TEST_F(MissionChain, AKindThatIsUnknownStopsTheChainThere) {
    struct Case {
        const char* kind;
        engine::LogLevel level;
        const char* says;
    };
    const Case cases[] = {
        {"NoSuchMission", engine::LogLevel::Error,
         "MissionStarter.StartMission: Mission class isn't found by name: NoSuchMission."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // A config whose kind name is set per case, and the starter looks that name up. It lives
        // on the stack only until the end of the loop body, which is enough because no mission is
        // created to refer to it.
        struct Named : MissionConfig {
            std::string kind;
            std::string ScriptName() const override { return kind; }
        } config;
        config.kind = c.kind;
        missions->StartMission(config);
        EXPECT_EQ(missions->CurrentMission(), nullptr);
        EXPECT_TRUE(log.Contains(c.level, c.says));
    }
}

// No mission is started here: completion follows from the saved steps and the target alone. With a
// target of 3, 2 steps are too few while 3 and 7 both pass, so more than the target also counts.
// ReachLevel4 has 5 steps saved but is not in the chain, so it stays uncompleted and a warning is
// logged.
TEST_F(MissionChain, CompletionCountsOnlyTheSavedStepsOfAListedMission) {
    Add(MissionId::FirstEscort, ProbeMissionConfig::Behaviour::CompleteWhenTold, 3);
    struct Case {
        MissionId id;
        int steps;  // -1: no record
        bool completed;
    };
    const Case cases[] = {{MissionId::FirstEscort, -1, false},
                          {MissionId::FirstEscort, 2, false},
                          {MissionId::FirstEscort, 3, true},
                          {MissionId::FirstEscort, 7, true},
                          {MissionId::ReachLevel4, 5, false}};
    for (const Case& c : cases) {
        // Cleared for each case, so steps saved by one do not leak into the next and the -1 case
        // finds no record.
        progress->Clear();
        if (c.steps >= 0) Record().SetMissionCompletedSteps(c.id, c.steps);
        EXPECT_EQ(missions->IsMissionCompleted(c.id), c.completed) << ToString(c.id) << " " << c.steps;
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "ReachLevel4 has no config"));
}

// Two gates follow the same mission. The first is made before it is done and must swing open over
// several frames. The second is made afterwards and must stand open with no frame between its
// creation and the checks.
TEST_F(MissionChain, ACityGateOpensAtOnceForADoneMissionAndAnimatedForOneDoneLater) {
    Add(MissionId::FirstEscort, ProbeMissionConfig::Behaviour::CompleteWhenTold, 1);
    missions->Initialize();
    auto makeGate = [&](const char* name) {
        auto* object = engine::GameObject::Create(name);
        // The object stays inactive while its parts are set and the handler is injected, so
        // activating it at the end finds everything in place. Activating it earlier would let the
        // handler run without its services.
        object->SetActive(false);
        auto* left = engine::GameObject::Create("Left", &object->GetTransform());
        auto* right = engine::GameObject::Create("Right", &object->GetTransform());
        auto* collider = object->AddComponent<engine::BoxCollider>();
        auto* gate = object->AddComponent<CityGate>();
        // The last two arguments are the open angles of the left and right door, -100 and 100
        // about the y axis. The rotation checks below must agree with them.
        gate->SetParts(&left->GetTransform(), &right->GetTransform(), collider, {0, -100, 0}, {0, 100, 0});
        auto* handler = object->AddComponent<CityGateOpenWithMissionHandler>();
        ServicesInjector::Inject(handler, InjectionMethod::ClassHierarchy);
        object->SetActive(true);
        return gate;
    };
    CityGate* later = makeGate("later");
    EXPECT_FALSE(later->IsOpen());
    missions->StartNextMission();
    ProbeMission::told = true;
    Frames(2);
    // IsOpen turns true when the opening begins and not when the doors arrive, so the rotation has
    // to be checked separately.
    EXPECT_TRUE(later->IsOpen());
    const engine::Quaternion open = engine::Quaternion::Euler(0, -100, 0);
    EXPECT_FALSE(later->LeftDoor()->LocalRotation() == open) << "swinging";
    // These frames must cover the rest of the swing, so a longer animation would need a higher
    // count here.
    Frames(30);
    EXPECT_TRUE(later->LeftDoor()->LocalRotation() == open);

    CityGate* done = makeGate("done");
    EXPECT_TRUE(done->IsOpen());
    EXPECT_TRUE(done->RightDoor()->LocalRotation() == engine::Quaternion::Euler(0, 100, 0)) << "at once";
    // Closing this way skips the swing as well: state and rotation are both back without a frame
    // in between.
    done->CloseNow();
    EXPECT_FALSE(done->IsOpen());
    EXPECT_TRUE(done->RightDoor()->LocalRotation() == engine::Quaternion::Identity);
}

// The chain of the content, loaded from the catalogue as start-up loads the configs.
class MissionsContent : public EngineTest {};

// Guards the content's data more than the code: a mission added, dropped or reordered in the chain
// shows up here.
TEST_F(MissionsContent, SeventyMissionsInIdOrderOfListedKindsWithUpgradeLevelsWithinTheirMaxima) {
    engine::Catalogue::SetManifest(engine::Manifest::Load(SPYCITY_CONTENT_DIR));
    auto handle = engine::Catalogue::LoadAssetsAsync<engine::Object>("configs");
    handle.WaitForCompletion();
    MissionsConfig* chain = nullptr;
    PlayerUpgradesConfig* upgrades = nullptr;
    // The load brings in configs of different types, so the two needed are picked by dynamic_cast.
    // If there were several of one type, the last would win.
    for (engine::Object* asset : handle.Results()) {
        if (auto* c = dynamic_cast<MissionsConfig*>(asset)) chain = c;
        if (auto* u = dynamic_cast<PlayerUpgradesConfig*>(asset)) upgrades = u;
    }
    ASSERT_NE(chain, nullptr);
    ASSERT_NE(upgrades, nullptr);
    // With as many entries as there are ids, and each entry's id equal to its index as checked in
    // the loop, no id can be left out or listed twice.
    ASSERT_EQ(chain->Configs().size(), static_cast<std::size_t>(MissionIdCount));
    for (std::size_t i = 0; i < chain->Configs().size(); ++i) {
        const MissionConfig* config = chain->Configs()[i].Get();
        ASSERT_NE(config, nullptr) << i;
        EXPECT_EQ(static_cast<std::size_t>(config->Id), i);
        EXPECT_TRUE(MissionKinds::Instance().IsKnown(config->ScriptName())) << ToString(config->Id);
        EXPECT_GE(config->TargetSteps, 1) << ToString(config->Id);
        EXPECT_NE(config->Icon.Get(), nullptr) << ToString(config->Id) << " shows no icon on the mission bar";
        if (const auto* upgrade = dynamic_cast<const UpgradeSkillMissionConfig*>(config)) {
            // The steps are compared with the last level only for the Level type, so other types
            // are passed over. The continue ends the whole round, so a check added below this
            // block would be skipped for them too.
            if (upgrade->UpgradingType != UpgradeSkillMissionConfig::UpgradeType::Level) continue;
            EXPECT_LE(upgrade->TargetSteps, upgrades->GetConfig(upgrade->UpgradeId).LastLevel()) << ToString(config->Id);
        }
    }
    // Pins one target from the content, so a deliberate change of that value has to be made here
    // as well.
    EXPECT_EQ(chain->GetMissionConfig(MissionId::ReachLevel3)->TargetSteps, 19000);
}
