/*
 * Checks how the scene loader starts loads, reports progress, injects the new scene's roots and
 * calls back. The fixture replaces real scenes with a build function that puts one numbered probe
 * object into each scene, so the tests can tell from the names which build was injected. Loads run
 * as routines on a runner kept alive across scene changes, and frames have to be stepped for them
 * to advance. The exception is a request for the scene already active, which is answered within
 * the call.
 */
#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/events/Exceptions.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"
#include "game/GameScripts/Infrastructure/Services/ServicesInjector.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Services/RoutineRunner/RoutineRunner.h"
#include "game/GameScripts/Services/SceneLoader/SceneLoader.h"

namespace {

struct SceneService : IService {};

// The root behaviour of every built scene: records its object's name when it is injected.
std::vector<std::string> injected;

struct SceneProbe : engine::Behaviour, IInjectable {
private:
    INJECTION_ACCESS
    void Construct(SceneService*) { injected.push_back(Name()); }
};

}  // namespace

REGISTER_INJECTION(SceneProbe, void)

class SceneLoading : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The list lives at namespace scope and outlasts each fixture, so names from an earlier
        // test would otherwise remain in it.
        injected.clear();
        // The build function keeps its own share of the counter, so the count stays valid even if
        // the function outlives the fixture.
        builds = std::make_shared<int>(0);
        engine::SceneManager::SetLoadFrames(1);
        engine::SceneManager::SetBuildScenes({"Initial", "Main", "Broken"}, [count = builds](const std::string& name,
                                                                                             engine::Scene& into) {
            // The throw comes before the counter is raised, so a broken build leaves the count as
            // it was.
            if (name == "Broken") throw engine::DocumentException("scenes/Broken.json: object 'Gate': unknown type 'Gat'");
            // The running number tells two builds of one scene apart: the first load of Main makes
            // 'Main 1', the next 'Main 2'.
            std::string root = name + " " + std::to_string(++*count);
            engine::World::Get().CreateObject(root, nullptr, &into, false)->AddComponent<SceneProbe>();
        });
        // The loader's routines run on the runner, which survives the loads beneath the locator.
        auto* services = engine::GameObject::Create("Services");
        engine::GameObject::Create("RoutineRunner", &services->GetTransform())->AddComponent<RoutineRunner>();
        engine::SceneManager::DontDestroyOnLoad(*services);
        auto* locator = services->AddComponent<ServicesLocator>();
        // The runner and the scene service are registered before the loader is injected, since
        // injection takes its dependencies from what the locator holds by then.
        locator->BecomeInstance();
        locator->RegisterServiceBehaviour<IRoutineRunner>();
        locator->RegisterService<SceneService>(&sceneService);
        // The locator takes ownership of the loader; the fixture keeps a plain pointer to it.
        loader = locator->RegisterService<ISceneLoader>(std::make_unique<SceneLoader>());
        ServicesInjector::Inject(static_cast<IInjectable*>(loader), InjectionMethod::ClassHierarchy);
    }
    void TearDown() override {
        // The number of load frames is static state, so a test that changed it must not pass its
        // value on to the next.
        engine::SceneManager::SetLoadFrames(1);
        EngineTest::TearDown();
    }

    SceneService sceneService;
    SceneLoader* loader = nullptr;
    std::shared_ptr<int> builds;
};

TEST_F(SceneLoading, TheActiveSceneIsDoneWithinTheCallWithNothingLoadedOrInjected) {
    int done = 0;
    loader->LoadInitialSceneAsync(nullptr, [&] { ++done; });
    EXPECT_EQ(done, 0) << "a load is never done in the frame it starts";
    Frames(1);
    ASSERT_EQ(done, 1);
    EXPECT_TRUE(loader->IsInitialSceneLoaded());
    EXPECT_EQ(injected, (std::vector<std::string>{"Initial 1"})) << "the new scene's roots are injected";

    injected.clear();
    loader->LoadInitialSceneAsync(nullptr, [&] { ++done; });
    EXPECT_EQ(done, 2) << "called within the call";
    // Two more frames would bring out a load or a second callback that had only been put off.
    Frames(2);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(*builds, 1) << "nothing is loaded";
    EXPECT_TRUE(injected.empty()) << "nothing is injected";
    EXPECT_NE(engine::GameObject::Find("Initial 1"), nullptr);
}

TEST_F(SceneLoading, TwoRequestsWhileTheFirstRunsStartTwoLoadsAndEachIsDoneOnce) {
    int first = 0;
    int second = 0;
    loader->LoadMainSceneAsync(nullptr, [&] { ++first; });
    // No frame has passed since the first request, so Main is not active yet and this one starts a
    // load of its own instead of being answered at once.
    loader->LoadMainSceneAsync(nullptr, [&] { ++second; });
    Frames(3);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(*builds, 2) << "the second request found Main not yet active";
    EXPECT_EQ(injected, (std::vector<std::string>{"Main 1", "Main 2"})) << "each load injects its own scene";
    EXPECT_TRUE(loader->IsMainSceneLoaded());
    EXPECT_NE(engine::GameObject::Find("Main 2"), nullptr);
}

TEST_F(SceneLoading, ProgressComesOnceAFrameFromTheFrameAfterTheStart) {
    // With three load frames the callback gets three values, one after each frame, and the last is
    // 1. The done callback has come by the third frame as well.
    engine::SceneManager::SetLoadFrames(3);
    std::vector<float> progress;
    bool done = false;
    loader->LoadSceneAsync("Main", [&](float p) { progress.push_back(p); }, [&] { done = true; });
    EXPECT_TRUE(progress.empty());
    for (int frame = 1; frame <= 3; ++frame) {
        Frames(1);
        EXPECT_EQ(progress.size(), static_cast<std::size_t>(frame));
    }
    EXPECT_TRUE(done);
    EXPECT_LT(progress[0], progress[1]);
    EXPECT_EQ(progress.back(), 1.0f);
}

TEST_F(SceneLoading, ASceneRefusedOrFailingToBuildEndsTheRoutineWithOneErrorAndNoCallback) {
    struct Case {
        const char* name;
        const char* logged;
    };
    const std::string before = engine::SceneManager::GetActiveScene().Name();
    // The two cases fail at different points: 'Nowhere' is not among the build scenes, while
    // 'Broken' is listed but throws as it is built. Both must end in the same way, with one error
    // and neither callback.
    for (const Case& c : {Case{"Nowhere", "'Nowhere'"}, Case{"Broken", "unknown type 'Gat'"}}) {
        log.Clear();
        int progress = 0;
        int done = 0;
        loader->LoadSceneAsync(c.name, [&](float) { ++progress; }, [&] { ++done; });
        // A load takes one frame here, so five leave room for a late callback or a repeated error
        // to show.
        Frames(5);
        EXPECT_EQ(progress, 0) << c.name;
        EXPECT_EQ(done, 0) << c.name;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << c.name;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged)) << c.name;
    }
    EXPECT_EQ(*builds, 0);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().Name(), before) << "the scene before stays";
}
