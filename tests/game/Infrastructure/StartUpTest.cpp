/*
 * Runs the boot scene on the real content and follows the start-up into play, with and without the
 * intro. The tests prepare a saved record or leave the directory empty, load the boot scene, step
 * frames, and then read the result from the services, the current state and the state names in the
 * log. One test times the intro frame by frame, and the last adds a second bootstrapper to a game
 * that is already running. The record has to be written before the boot, as it decides whether the
 * intro state is entered.
 */
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "TemporaryDataDirectory.h"
#include "engine/assets/Catalogue.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/GameScripts/Infrastructure/Bootstrapper.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Infrastructure/States/GameStateMachine.h"
#include "game/GameScripts/Infrastructure/States/IntroState.h"
#include "game/GameScripts/Infrastructure/States/LevelLoopState.h"
#include "engine/rig/CameraBrain.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "game/GameScripts/Infrastructure/Common/PlayerProgress.h"
#include "engine/storage/SaveStore.h"
#include "game/GameScripts/Services/PlayerProgressManager/IPlayerProgressManager.h"
#include "game/GameScripts/Services/PlayerProgressManager/PlayerProgressManager.h"
#include "game/GameScripts/Cameras/CameraAgent.h"
#include "game/GameScripts/Configs/GameConfig.h"
#include "game/GameScripts/PlayerUpgrades/PlayerUpgradesConfig.h"
#include "game/GameScripts/Services/ConfigsProvider/IConfigsProvider.h"
#include "game/GameScripts/Services/CameraManager/ICameraManager.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"
#include "game/GameScripts/UI/UI.h"
#include "Infrastructure/IntroPlayed.h"

// The game reads and writes its saved record: each test starts on an empty data directory of its own.
namespace {

// A behaviour of a later scene that needs a service of the run.
struct LaterSceneProbe : engine::Behaviour, IInjectable {
    // Counts the calls, so that a second injection of the same object would show as 2 and not pass
    // unnoticed.
    int constructs = 0;
    // Stays null until the probe is injected; the test then compares it with the locator's own
    // camera service.
    ICameraManager* cameras = nullptr;

private:
    INJECTION_ACCESS
    void Construct(ICameraManager* manager) {
        ++constructs;
        cameras = manager;
    }
};

}  // namespace

// No test calls Construct directly. This registration ties the probe to the injection, which the
// last test observes through the probe's counter.
REGISTER_INJECTION(LaterSceneProbe, void)

class StartUp : public EngineTest {
protected:
    TemporaryDataDirectory data;
};

TEST_F(StartUp, TheBootSceneRunsTheStatesIntoThePlayStateInMain) {
    SaveRecordWithIntroPlayed();
    engine::Catalogue::SetManifest(engine::Manifest::Load(SPYCITY_CONTENT_DIR));
    engine::SceneManager::LoadSceneAsync("Boot");
    Frames(30);
    std::vector<std::string> states;
    // The path through the states is read back from the log in order, so a state that was left
    // within a single frame is still seen. The prefix "Game state: " is 12 characters long, hence
    // substr(12) leaves the bare name.
    for (const auto& e : log.Entries()) {
        if (e.message.rfind("Game state: ", 0) == 0) states.push_back(e.message.substr(12));
    }
    EXPECT_EQ(states, (std::vector<std::string>{"BootstrapState", "InitializationState", "LevelLoopState"}));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().Name(), "Main");
    ASSERT_NE(Bootstrapper::Instance(), nullptr);
    ASSERT_NE(ServicesLocator::Instance(), nullptr);
    auto* machine = ServicesLocator::Instance()->GetService<GameStateMachine>();
    ASSERT_NE(machine, nullptr);
    EXPECT_NE(dynamic_cast<LevelLoopState*>(machine->CurrentState()), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    auto* cameras = ServicesLocator::Instance()->GetService<ICameraManager>();
    ASSERT_NE(cameras->MainCamera(), nullptr) << "the main camera survives the load of Main";
    EXPECT_EQ(cameras->MainCamera()->GetGameObject().GetScene(), &engine::SceneManager::SurvivorsScene());
    EXPECT_NE(cameras->GetVirtualCamera(VirtualCameraId::Player), nullptr);
    auto* ui = ServicesLocator::Instance()->GetService<IUIFactory>();
    ASSERT_NE(ui->UI(), nullptr) << "Main is asked for only once the UI root exists";
    auto* configs = ServicesLocator::Instance()->GetService<IConfigsProvider>();
    EXPECT_NE(configs->GetConfig<GameConfig>(), nullptr);
    EXPECT_NE(configs->GetConfig<PlayerUpgradesConfig>(), nullptr);
}

TEST_F(StartUp, OnlyARecordWhoseIntroIsNotPlayedYetPlaysTheIntro) {
    struct Case {
        bool introPlayed;
        std::vector<std::string> states;
    };
    const Case cases[] = {
        {false, {"BootstrapState", "InitializationState", "IntroState", "LevelLoopState"}},
        {true, {"BootstrapState", "InitializationState", "LevelLoopState"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.introPlayed ? "intro played" : "first run");
        // Both cases boot within one test body. Without a fresh world and an empty log, the state
        // names of the first case would still be in the list compared for the second.
        engine::World::Reset();
        log.Clear();
        // The data directory is shared by both cases, so each one overwrites the record before it
        // boots and does not inherit what the run before it saved.
        PlayerProgress saved(1);
        saved.IsIntroPlayed = c.introPlayed;
        engine::SaveStore::Default().Save(PlayerProgressManager::ProgressKey, saved);
        engine::Catalogue::SetManifest(engine::Manifest::Load(SPYCITY_CONTENT_DIR));
        engine::SceneManager::LoadSceneAsync("Boot");
        if (!c.introPlayed) {
            Frames(60);
            EXPECT_NE(dynamic_cast<IntroState*>(ServicesLocator::Instance()->GetService<GameStateMachine>()->CurrentState()),
                      nullptr)
                << "the intro waits for its button";
            EXPECT_TRUE(PressIntroButton());
        } else {
            EXPECT_EQ(IntroOverlay(), nullptr);
        }
        // Long enough for the whole intro at 60 frames a second: about half a second to the middle
        // of the fade, one second of waiting and two seconds of blend make roughly 210 frames,
        // well below 300.
        Frames(300);
        EXPECT_EQ(IntroOverlay(), nullptr) << "the overlay is gone after its fade";
        std::vector<std::string> states;
        for (const auto& e : log.Entries()) {
            if (e.message.rfind("Game state: ", 0) == 0) states.push_back(e.message.substr(12));
        }
        EXPECT_EQ(states, c.states);
        // In the first case the record was saved with false, so true here means that the run
        // itself has set the flag.
        EXPECT_TRUE(ServicesLocator::Instance()->GetService<IPlayerProgressManager>()->PlayerProgress().IsIntroPlayed);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    }
}

TEST_F(StartUp, TheIntroWaitsOneSecondAndTheBlendThenMarksItselfPlayed) {
    // No record is saved before this boot, so the empty data directory makes it a first run.
    engine::Catalogue::SetManifest(engine::Manifest::Load(SPYCITY_CONTENT_DIR));
    engine::SceneManager::LoadSceneAsync("Boot");
    // A first run enters the intro as soon as the city and the spy are cloned.
    auto inIntro = [] {
        auto* locator = ServicesLocator::Instance();
        // The locator is tested first because the loop below asks from the very first frame, when
        // there may be no instance yet.
        return locator && dynamic_cast<IntroState*>(locator->GetService<GameStateMachine>()->CurrentState());
    };
    // Steps one frame at a time and stops on the frame that enters the intro, so the timing below
    // does not depend on how long the loading took. The limit of 120 frames keeps a boot that
    // never gets there from hanging the test.
    for (int frame = 0; frame < 120 && !inIntro(); ++frame) Frames(1);
    ASSERT_TRUE(inIntro());
    engine::Time::SetTimeScale(0);  // the intro runs on real time
    auto* locator = ServicesLocator::Instance();
    auto* machine = locator->GetService<GameStateMachine>();
    // Held by reference, so the check at the end reads the live record and not a copy from before
    // the intro.
    auto& progress = locator->GetService<IPlayerProgressManager>()->PlayerProgress();
    ASSERT_FALSE(progress.IsIntroPlayed);
    engine::CameraBrain* brain = locator->GetService<ICameraManager>()->MainCamera()->CameraBrain();
    ASSERT_NE(brain, nullptr);
    // Read from the running brain, because the number of frames to wait further down is worked out
    // from it.
    const float blend = IntroState::IntroBlendTime(*brain);
    EXPECT_EQ(blend, 2.0f) << "the second custom blend of the main camera's brain";

    // The overlay holds the intro until its button is pressed; its fade then shows the city halfway.
    Frames(120);
    ASSERT_NE(IntroOverlay(), nullptr);
    EXPECT_NE(dynamic_cast<IntroState*>(machine->CurrentState()), nullptr);
    auto* group = IntroOverlay()->GetComponent<engine::CanvasGroup>();
    EXPECT_EQ(group->Alpha(), 1);
    int fadedOut = 0;
    engine::ScopedConnection heard = IntroOverlay()->OnFadedOut.Connect([&] { ++fadedOut; });
    ASSERT_TRUE(PressIntroButton());  // the touch's last frame is the press's release plus two
    EXPECT_FALSE(IntroOverlay()->Button()->IsInteractive()) << "one press";
    EXPECT_LT(group->Alpha(), 1);
    // The middle of the fade lies about 28 frames after the press returns: at 26 the signal has
    // not come and the overlay is still more than half opaque, and the next four frames carry the
    // fade past the middle.
    Frames(26);
    EXPECT_EQ(fadedOut, 0);
    EXPECT_GT(group->Alpha(), 0.5f);
    Frames(4);
    EXPECT_EQ(fadedOut, 1) << "half way through the fade";
    // The overlay is destroyed during these frames, so group must not be used after them;
    // IntroOverlay asks the factory afresh.
    Frames(32);
    EXPECT_EQ(IntroOverlay(), nullptr) << "destroyed at the fade's end";

    // One second after the fade's midpoint, then the blend; 34 frames of that have passed.
    Frames(static_cast<int>((1.0f + blend) * 60) - 6 - 34);
    EXPECT_NE(dynamic_cast<IntroState*>(machine->CurrentState()), nullptr);
    Frames(12);
    EXPECT_NE(dynamic_cast<LevelLoopState*>(machine->CurrentState()), nullptr);
    EXPECT_TRUE(progress.IsIntroPlayed);
}

TEST_F(StartUp, WithoutTwoCustomBlendsTheIntroTakesTheDefaultBlendTimeAndWarns) {
    auto* brain = engine::GameObject::Create("camera")->AddComponent<engine::CameraBrain>();
    engine::CameraBlendDefinition fallback;
    // Differs from the 2 seconds of the boot scene's blend, and has an exact float value, so the
    // equality check below is sound.
    fallback.time = 0.75f;
    brain->SetDefaultBlend(fallback);
    EXPECT_EQ(IntroState::IntroBlendTime(*brain), 0.75f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "custom blends"));
}

TEST_F(StartUp, ABootstrapperOfALaterSceneInjectsOnlyItsSceneAndRemovesItself) {
    engine::Catalogue::SetManifest(engine::Manifest::Load(SPYCITY_CONTENT_DIR));
    engine::SceneManager::LoadSceneAsync("Boot");
    Frames(30);
    Bootstrapper* first = Bootstrapper::Instance();
    ServicesLocator* locator = ServicesLocator::Instance();
    ASSERT_NE(first, nullptr);
    auto* machine = locator->GetService<GameStateMachine>();
    IState* playing = machine->CurrentState();
    // A copy of the list of pointers, so the later comparison notices a service that was replaced
    // or moved as well as one that was added or removed.
    const std::vector<IService*> services = locator->Services();
    // Created in Main after the first bootstrapper has done its work, so its counter starts at
    // zero and would rise only if the later bootstrapper reached beyond its own scene.
    auto* elsewhere = engine::GameObject::Create("In Main")->AddComponent<LaterSceneProbe>();
    int stateChanges = 0;
    machine->OnStateChanged.Subscribe([&](IState*) { ++stateChanges; });

    // The later scene, built inactive and then activated as a load does.
    engine::World& world = engine::World::Get();
    engine::Scene& later = world.CreateScene("Later");
    engine::GameObject* boot = world.CreateObject("Later Bootstrapper", nullptr, &later, false);
    boot->AddComponent<Bootstrapper>();
    engine::GameObject* holder = world.CreateObject("Later Holder", nullptr, &later, false);
    auto* probe = holder->AddComponent<LaterSceneProbe>();
    // Taken before the activation, because the bootstrapper destroys its own object. The raw
    // pointer cannot tell that the object is gone, while this reference then tests false.
    engine::Ref<engine::GameObject> bootRef(boot);
    world.ActivateNew(*boot);
    world.ActivateNew(*holder);
    Frames(1);

    EXPECT_EQ(probe->constructs, 1) << "its scene is injected";
    EXPECT_EQ(probe->cameras, locator->GetService<ICameraManager>());
    EXPECT_EQ(elsewhere->constructs, 0) << "other scenes are not";
    EXPECT_FALSE(bootRef) << "its object is destroyed";
    EXPECT_EQ(Bootstrapper::Instance(), first);
    EXPECT_EQ(ServicesLocator::Instance(), locator);
    EXPECT_EQ(locator->Services(), services) << "the registry stays as it was";
    EXPECT_EQ(machine->CurrentState(), playing);
    EXPECT_EQ(stateChanges, 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}
