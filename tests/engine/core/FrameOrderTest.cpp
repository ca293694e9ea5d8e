// The order of one frame, told by everything that takes part in it: the engine systems' own steps and the game
// callbacks they make.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/ContentFixture.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "engine/data/TypeRegistry.h"
#include "engine/input/InputSystem.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/rig/CameraBrain.h"
#include "engine/rig/RigCamera.h"
#include "engine/routines/NextFrame.h"
#include "engine/routines/TaskCompletionSource.h"
#include "engine/services/AnalyticsService.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/TemporaryFolder.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/LayoutRebuilder.h"
#include "navigation/NavigationFixture.h"
#include "ui/UIFixture.h"

using namespace engine;

namespace {

// The steps of the recorded frame. Callbacks write their own step; a watched value that changed writes its
// step at the next checkpoint (any callback, and a probe after each engine step), so a system without
// callbacks shows where it ran. Two watched values that changed between the same checkpoints are joined with
// "+", which is how a system run at the wrong place shows.
struct FrameRecord {
    // A value that shows a system has run: the step is written when read returns something other
    // than last. The comparison is exact, so the smallest change counts.
    struct Watched {
        std::string step;
        std::function<float()> read;
        float last = 0;
    };

    // Off while the scene is built and warmed up, so the callbacks of those frames run but leave
    // no steps.
    bool on = false;
    std::vector<std::string> steps;
    std::vector<Watched> watched;

    void Watch(std::string step, std::function<float()> read) { watched.push_back({std::move(step), std::move(read)}); }
    void Begin() {
        // Starting from the present values keeps changes made during setup out of the first
        // checkpoint.
        for (auto& w : watched) w.last = w.read();
        on = true;
    }
    void Check() {
        std::string changed;
        for (auto& w : watched) {
            float now = w.read();
            if (now == w.last) continue;
            // Updated even while recording is off, so a change is reported at one checkpoint and
            // not again at the next.
            w.last = now;
            // If the agent and the particles both moved since the last checkpoint, this gives
            // "navigation+particles", which matches no expected step.
            changed += (changed.empty() ? "" : "+") + w.step;
        }
        if (on && !changed.empty()) steps.push_back(changed);
    }
    void Add(const std::string& step) {
        // Comes first, so that a system which ran before this callback is written ahead of it.
        Check();
        if (on) steps.push_back(step);
    }
};

// Callbacks have no other way to the fixture. It is set in SetUp and cleared in TearDown, and Add
// does not test it, so a callback that records may run only between the two.
FrameRecord* record = nullptr;
void Add(const std::string& step) { record->Add(step); }

class SamplingDevice : public IInputDevice {
public:
    explicit SamplingDevice(InputInjector& injector) : injector(injector) {}
    void Sample(InputFrame& frame) override {
        Add("input sampling");
        // Passes the sampling on to the injector, so the mouse press a test injects arrives by the
        // same path as input from a device.
        injector.Sample(frame);
    }

private:
    InputInjector& injector;
};

// Started long before the recorded frame: its fixed, normal and late updates, and what it asks of the frame.
struct Steady : Behaviour {
    RectTransform* layoutRoot = nullptr;
    Transform* virtualCamera = nullptr;
    GameObject* victim = nullptr;
    void FixedUpdate() override { Add("FixedUpdate"); }
    void Update() override {
        Add("Update");
        // The warm-up frames must leave the layout and the victim alone; both are asked for in the
        // recorded frame only.
        if (!record->on) return;
        LayoutRebuilder::MarkLayoutForRebuild(*layoutRoot);
        // Takes effect at the end of the frame: Update asks for it, but OnDisable and OnDestroy
        // are the last steps expected.
        Destroy(victim);
    }
    void LateUpdate() override {
        Add("LateUpdate");
        // Gives the camera brain something to follow, so the real camera's z changes when the
        // brain runs, after LateUpdate.
        virtualCamera->SetPosition(virtualCamera->Position() + Vector3{0, 0, 0.1f});
    }
};

struct Newcomer : Behaviour {
    void Start() override { Add("Start"); }
};

struct Victim : Behaviour {
    void OnDisable() override { Add("OnDisable"); }
    void OnDestroy() override { Add("OnDestroy"); }
};

struct TriggerHeard : Behaviour {
    void OnTriggerEnter(Collider& other) override {
        // Reports the crate alone, so that another collider entering would not add a step.
        if (other.Name() == "crate") Add("trigger enter");
    }
};

struct PointerHeard : Behaviour, IPointerDownHandler {
    void OnPointerDown(PointerEventData&) override { Add("pointer down"); }
};

struct LayoutHeard : Behaviour, ILayoutSelfController {
    void SetLayoutHorizontal() override { Add("layout"); }
    // Empty, so that one rebuild writes one step and not two.
    void SetLayoutVertical() override {}
};

struct EventHeard : Behaviour {
    void OnStep() { Add("animation event"); }
};

// The initializer runs at program start and registers OnStep by name, which is how the animation
// event below refers to it. SetUp mentions the flag so that it counts as used.
const bool registered = [] {
    TypeRegistry::Register<EventHeard>("FrameOrderEventHeard", "Behaviour");
    TypeRegistry::RegisterOperation<EventHeard>("FrameOrderEventHeard", "OnStep", &EventHeard::OnStep);
    return true;
}();

// One looping state a frame long, whose event falls in every frame.
AnimatorStateMachine EveryFrame() {
    AnimatorStateMachine m;
    m.defaultState = "Loop";
    // The event lies halfway through the loop, away from both ends, so rounding in the frame time
    // cannot push it into a neighbouring frame.
    m.states = {{"Loop", 1.0f / 60, true, "", {}, {{0.5f / 60, "OnStep"}}, {}, {}}};
    return m;
}

Routine EveryFrameRoutine() {
    for (;;) {
        co_await NextFrame{};
        Add("routine");
    }
}

}  // namespace

class FrameOrderTest : public NavigationTest {
protected:
    void SetUp() override {
        NavigationTest::SetUp();
        (void)registered;
        // A fresh record each time, as the test calls SetUp again for every case.
        frame = FrameRecord{};
        record = &frame;
        // Frames of one fixed step each.
        Time::SetFixedDeltaTime(1.0f / 60);
        DataDirectory::SetOverride(folder.Path());
        // The catalogue load requested later finds its entry, cfg-a, through this manifest.
        Catalogue::SetManifest(Manifest::Load(SPYCITY_TEST_DATA_DIR "/content"));
        // The scene is built by an empty function: only its activation matters here.
        SceneManager::SetBuildScenes({"Next"}, [](const std::string&, Scene&) {});
    }
    void TearDown() override {
        // The base goes first, while record is still set, so that callbacks made during its
        // teardown can still call Add.
        NavigationTest::TearDown();
        record = nullptr;
        DataDirectory::SetOverride({});
    }

    // Everything that takes part, started a few frames before the recorded one.
    void Build() {
        InputSystem::Get().SetDevice(std::make_shared<SamplingDevice>(InputSystem::Get().Injector()));

        GameObject* canvasObject = GameObject::Create("Canvas");
        canvasObject->AddComponent<RectTransform>();
        canvasObject->AddComponent<CanvasScaler>();
        canvasObject->AddComponent<Canvas>();
        canvasObject->AddComponent<GraphicRaycaster>();
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        GameObject* button = GameObject::Create("Button", &canvasObject->GetTransform());
        button->AddComponent<RectTransform>()->SetSizeDelta({200, 100});
        button->AddComponent<Image>();
        button->AddComponent<PointerHeard>();
        auto* panel = GameObject::Create("Panel", &canvasObject->GetTransform())->AddComponent<RectTransform>();
        panel->GetGameObject().AddComponent<LayoutHeard>();

        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag(RenderSystem::MainCameraTag);
        // The virtual camera starts at the same place, so the two agree until Steady begins to
        // move it.
        cameraObject->GetTransform().SetPosition({0, 0, -10});
        camera = cameraObject->AddComponent<Camera>();
        cameraObject->AddComponent<CameraBrain>();
        GameObject* virtualCamera = GameObject::Create("Virtual Camera");
        virtualCamera->GetTransform().SetPosition({0, 0, -10});
        virtualCamera->AddComponent<RigCamera>();

        agent = Agent({-10, 0, 0});
        // A walk of 20 units, long enough that the agent is still under way and changes its x in
        // the recorded frame.
        ASSERT_TRUE(agent->SetDestination({10, 0, 0}));

        particles = GameObject::Create("Smoke")->AddComponent<ParticleSystem>();
        // Ten seconds, so the clip is far from its end and its time still moves in the recorded
        // frame.
        clip = AudioClip::CreateTone("Hum", 440, 10, 8000);
        audio = GameObject::Create("Sound")->AddComponent<AudioSource>();
        audio->SetClip(clip.get());
        audio->Play();

        Tweens::Float(0, 1, 100, [](float) { Add("tween"); });

        steady = GameObject::Create("Steady")->AddComponent<Steady>();
        steady->layoutRoot = panel;
        steady->virtualCamera = &virtualCamera->GetTransform();
        steady->victim = GameObject::Create("Victim");
        steady->victim->AddComponent<Victim>();
        steady->StartRoutine(EveryFrameRoutine());

        // Makes the debug line system now, before the probes are added, so that its step comes
        // ahead of them.
        DebugLines::Get();
        // Gets first-frame work such as Start out of the way. Recording is still off.
        Frames(3);
    }

    // What starts in the frame before the recorded one: requests, a new behaviour, a fresh overlap.
    void RequestForNextFrame() {
        // The press has to land on the button, or no pointer down would be written.
        InputSystem::Get().Injector().SetMousePosition({540, 960});
        InputSystem::Get().Injector().PressMouse();
        MainThreadQueue::Main().Post([] { Add("main-thread queue"); });
        auto load = Catalogue::LoadAssetAsync<TestConfig>("cfg-a");
        load.OnCompleted([](const AssetHandle<TestConfig>&) { Add("catalogue load"); });
        // Both callbacks hang on the same load but are separate steps: the handle's comes as the
        // load completes, the task's only after the scene activation and the service's readiness.
        load.GetTask().Then([](const Task<TestConfig*>&) { Add("task continuation"); });
        SceneManager::LoadSceneAsync("Next")->Completed.Subscribe([] { Add("scene activation"); });
        // Without a delay the service becomes ready in the very next frame, the recorded one.
        AnalyticsService::Get().Delay().SetFrames(0);
        AnalyticsService::Get().OnInitialized.Subscribe([] { Add("stand-in readiness"); });
        AnalyticsService::Get().InitializeAsync();

        GameObject::Create("Newcomer")->AddComponent<Newcomer>();
        GameObject* animated = GameObject::Create("Animated");
        animated->AddComponent<Animator>()->SetStateMachine(EveryFrame());
        animated->AddComponent<EventHeard>();
        // The centres are 1 apart and the radii add up to 2.5, so the spheres overlap from the
        // start, and the enter callback comes with the next fixed step. They stand well away from
        // the agent's path along z = 0.
        Sphere("area", {20, 0, 20}, 2, true)->GetGameObject().AddComponent<TriggerHeard>();
        Sphere("crate", {20, 0, 21}, 0.5f);
        GameObject* box = GameObject::Create("Box");
        box->GetTransform().SetPosition({0, 0, 10});
        renderer = box->AddComponent<Renderer>();
        renderer->SetPrimitiveShape(Renderer::Shape::Cube);
        // Drawn between frames for one frame: it goes once the next frame has drawn it.
        DebugLines::Get().DrawLine(Vector3::Zero, Vector3::Up);

        // The scene load replaces the active scene: everything here survives it.
        auto roots = SceneManager::GetActiveScene().GetRootGameObjects();
        for (GameObject* root : roots) SceneManager::DontDestroyOnLoad(*root);
        // Probes after every system's own step, the systems all made by now.
        for (int phase = 0; phase < static_cast<int>(FramePhase::Count); ++phase) {
            // Added last, so that in each phase the probe comes after the systems' own hooks and a
            // change is written right behind the system that made it.
            World::Get().AddHook(static_cast<FramePhase>(phase), [] { record->Check(); });
        }
    }

    FrameRecord frame;
    TemporaryFolder folder;
    Camera* camera = nullptr;
    NavMeshAgent* agent = nullptr;
    ParticleSystem* particles = nullptr;
    std::unique_ptr<AudioClip> clip;
    AudioSource* audio = nullptr;
    Renderer* renderer = nullptr;
    Steady* steady = nullptr;
};

TEST_F(FrameOrderTest, EveryStepOfAFrameTakesItsPlace) {
    struct Case {
        const char* name;
        bool drawing;
        std::vector<std::string> steps;
    };
    const std::vector<std::string> before = {
        "input sampling", "pointer down",    "main-thread queue", "catalogue load", "scene activation",
        "stand-in readiness", "task continuation", "FixedUpdate", "trigger enter", "Start",
        "Update",         "routine",         "tween",             "navigation",     "animation event",
        "particles",      "LateUpdate",      "layout",            "camera brain",   "audio"};
    const std::vector<std::string> after = {"debug lines", "OnDisable", "OnDestroy"};
    // The expected steps differ between the cases only in what lies between the audio and the
    // debug lines.
    auto join = [&](std::vector<std::string> middle) {
        std::vector<std::string> all = before;
        all.insert(all.end(), middle.begin(), middle.end());
        all.insert(all.end(), after.begin(), after.end());
        return all;
    };
    const Case cases[] = {
        {"headless: nothing is drawn", false, join({})},
        {"in a window", true, join({"drawing"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp has already run when a test body starts, so each case first closes the earlier
        // setup and opens a new one. The last one is closed by the test framework.
        TearDown();
        SetUp();
        World::Get().SetDrawing(c.drawing);
        Build();
        RequestForNextFrame();
        frame.Watch("navigation", [this] { return agent->GetTransform().Position().x; });
        frame.Watch("particles", [this] { return particles->Time(); });
        frame.Watch("camera brain", [this] { return camera->GetTransform().Position().z; });
        frame.Watch("audio", [this] { return audio->Time(); });
        // Turns from 0 to 1 once the box has been drawn. Headless it stays 0, so no drawing step
        // appears.
        frame.Watch("drawing", [this] { return renderer->IsVisible() ? 1.0f : 0.0f; });
        // Falls from 1 to 0 when the line drawn between frames is dropped, in both cases.
        frame.Watch("debug lines", [] { return static_cast<float>(DebugLines::Get().Lines().size()); });
        // Has to follow the Watch calls, as it takes the starting value of each.
        frame.Begin();
        Frames(1);
        frame.on = false;
        EXPECT_EQ(frame.steps, c.steps);
    }
}
