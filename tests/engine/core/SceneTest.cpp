/*
 * Follows scene loads from the request to completion or failure, and shows that an exception in a
 * callback does not stop the frame. The fixture registers two scenes with a builder that fills
 * each with one root object, so no scene data is needed from outside. A load moves forward as the
 * tests step frames, and the shared event list shows when old objects go and new ones wake.
 */
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneManager.h"

using namespace engine;

namespace {

std::vector<std::string> events;

struct Noisy : Behaviour {
    void Awake() override { events.push_back("Awake " + Name()); }
    void OnDestroy() override { events.push_back("OnDestroy " + Name()); }
};

class Scenes : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        events.clear();
        // One frame is the shortest load used here; a test that watches progress raises it.
        SceneManager::SetLoadFrames(1);
        SceneManager::SetBuildScenes({"Boot", "Main"}, [](const std::string& name, Scene& into) {
            // `into` is passed on so that the object lands in the scene being built and not in the
            // one active at the time.
            GameObject* o = World::Get().CreateObject(name + " root", nullptr, &into, false);
            o->AddComponent<Noisy>();
        });
    }
};

}  // namespace

TEST_F(Scenes, LoadReplacesTheActiveSceneKeepsSurvivorsAndIsNeverDoneInItsFirstFrame) {
    GameObject* keeper = GameObject::Create("keeper");
    keeper->AddComponent<Noisy>();
    SceneManager::DontDestroyOnLoad(keeper->GetTransform().Root()->GetGameObject());
    GameObject* doomed = GameObject::Create("doomed");
    doomed->AddComponent<Noisy>();
    events.clear();

    auto op = SceneManager::LoadSceneAsync("Main");
    int completed = 0;
    op->Completed.Subscribe([&] { ++completed; });
    // Even a one-frame load is unfinished when the call returns, so a caller has time to subscribe
    // to Completed.
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(op->Progress(), 0.0f);

    Frames(1);
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(op->Progress(), 1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Main");
    // The old scene is torn down before the new one wakes. The keeper has no entry, as it is
    // neither destroyed nor woken again.
    EXPECT_EQ(events, (std::vector<std::string>{"OnDestroy doomed", "Awake Main root"}));
    ASSERT_EQ(SceneManager::SurvivorsScene().GetRootGameObjects().size(), 1u);
    EXPECT_EQ(SceneManager::SurvivorsScene().GetRootGameObjects()[0], keeper);
    EXPECT_EQ(GameObject::Find("doomed"), nullptr);
    EXPECT_NE(GameObject::Find("keeper"), nullptr);
}

TEST_F(Scenes, ALongerLoadReportsProgressBelowOneUntilItActivates) {
    SceneManager::SetLoadFrames(3);
    auto op = SceneManager::LoadSceneAsync("Boot");
    std::vector<float> seen;
    for (int i = 0; i < 3; ++i) {
        Frames(1);
        seen.push_back(op->Progress());
    }
    EXPECT_LT(seen[0], seen[1]);
    EXPECT_LT(seen[1], 1.0f);
    // With three load frames the value rises over the first two and reaches 1 in the third,
    // together with IsDone().
    EXPECT_EQ(seen[2], 1.0f);
    EXPECT_TRUE(op->IsDone());
}

TEST_F(Scenes, AnUnknownSceneLogsItsNameAndNeverCompletes) {
    auto op = SceneManager::LoadSceneAsync("Nowhere");
    // More frames than the single one a load takes here, so an operation that is merely slow would
    // have finished.
    Frames(5);
    EXPECT_FALSE(op->IsDone());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'Nowhere'"));
}

TEST_F(Scenes, ASceneThatFailsToBuildKeepsTheCurrentScene) {
    SceneManager::SetBuildScenes({"Broken"}, [](const std::string&, Scene& into) {
        // Made before the throw, so the test can see that a partly built scene is dropped along
        // with its objects.
        World::Get().CreateObject("half", nullptr, &into, false);
        throw DocumentException("document \"Broken\": bad field");
    });
    GameObject::Create("stays");
    auto op = SceneManager::LoadSceneAsync("Broken");
    Frames(2);
    EXPECT_FALSE(op->IsDone());
    EXPECT_NE(GameObject::Find("stays"), nullptr);
    EXPECT_EQ(GameObject::Find("half"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "bad field"));
}

TEST_F(Scenes, ExceptionsInCallbacksAreLoggedAndTheFrameGoesOn) {
    struct Thrower : Behaviour {
        void Update() override { throw InvalidOperationException("thrown in update"); }
    };
    struct Counter : Behaviour {
        int updates = 0;
        void Update() override { ++updates; }
    };
    GameObject* o = GameObject::Create("o");
    o->AddComponent<Thrower>();
    // Added after the thrower on the same object, so it is updated only if the exception ends that
    // one callback. Three frames give three updates and three logged errors.
    auto* counter = o->AddComponent<Counter>();
    Frames(3);
    EXPECT_EQ(counter->updates, 3);
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Update of"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "InvalidOperationException: thrown in update"));
}
