#include "engine/core/World.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeName.h"
#include "engine/events/Exceptions.h"
#include "engine/events/Log.h"
#include "engine/routines/MainThreadQueue.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

std::unique_ptr<World>& Current() {
    static std::unique_ptr<World> world;
    return world;
}

// Calls one lifecycle callback; an error is logged with the callback, the behaviour's type and its object.
template <class F>
void Call(Behaviour& b, const char* callback, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        LogException(std::string(callback) + " of " + Demangle(typeid(b).name()) + " on '" + b.Name() + "'", e);
    } catch (...) {
        LogUnknownException(std::string(callback) + " of " + Demangle(typeid(b).name()) + " on '" + b.Name() + "'");
    }
}

// The object and its descendants in pre-order, descending only where the filter holds.
template <class Filter>
void CollectSubtree(GameObject& root, std::vector<GameObject*>& out, Filter&& filter) {
    out.push_back(&root);
    for (Transform* child : root.GetTransform().Children()) {
        GameObject& c = child->GetGameObject();
        if (filter(c)) CollectSubtree(c, out, filter);
    }
}

}  // namespace

World& World::Get() {
    auto& world = Current();
    if (!world) world = std::make_unique<World>();
    return *world;
}

void World::Reset() {
    auto& world = Current();
    if (world) world->Shutdown();
    world = std::make_unique<World>();
    Time::Reset();
    MainThreadQueue::Main().Clear();
}

World::World() {
    survivorsHandle = CreateScene("DontDestroyOnLoad").Handle();
    activeHandle = CreateScene("Untitled").Handle();
}

World::~World() { Shutdown(); }

void World::Shutdown() {
    if (shuttingDown) return;
    shuttingDown = true;
    routines.Clear();
    pendingCompletions.clear();
    live.clear();
    pendingStart.clear();
    pendingDestroy.clear();
    // Life blocks first, so that nothing freed later can reach an object freed earlier through a Ref.
    for (auto& [key, object] : objects) {
        object->Life()->object = nullptr;
        for (auto& c : object->components) c->Life()->object = nullptr;
    }
    objects.clear();
    for (auto it = modules.rbegin(); it != modules.rend(); ++it) it->reset();
    modules.clear();
    moduleIndex.clear();
    scenes.clear();
}

// ---------------------------------------------------------------------------------------------------------
// The frame. Its order is the engine contract:
//   1. input sampling, then pointer events from it  (FramePhase::InputSampling, FramePhase::PointerEvents)
//   2. due asynchronous completions: the main-thread queue, then the pending completions (catalogue loads,
//      scene activation, stand-in readiness) in request order, then the continuations they posted
//   3. fixed steps: FixedUpdate, then physics and triggers (FramePhase::Physics), none at time scale 0
//   4. Start of behaviours not yet started
//   5. Update
//   6. routine resumes
//   7. tweens                                          (FramePhase::Tweens)
//   8. navigation agents                               (FramePhase::Navigation)
//   9. animation and its events, then particles        (FramePhase::Animation, FramePhase::Particles)
//  10. LateUpdate
//  11. UI layout rebuilds                              (FramePhase::Layout)
//  12. camera brain                                    (FramePhase::CameraBrain)
//  13. audio                                           (FramePhase::Audio)
//  14. drawing, only while a window draws              (FramePhase::Draw)
//  15. expiry of debug lines                           (FramePhase::DebugLines)
//  16. deferred destruction
// ---------------------------------------------------------------------------------------------------------
void World::Frame(float unscaledDeltaTime) {
    // Not-a-number, negative and infinite frame times would poison every clock and loop that follows.
    if (!(unscaledDeltaTime >= 0) || !std::isfinite(unscaledDeltaTime)) unscaledDeltaTime = 0;
    if (auto* manual = dynamic_cast<ManualClock*>(&Clock::Current())) manual->Advance(unscaledDeltaTime);

    Time::FrameState& t = Time::State();
    t.unscaledDeltaTime = unscaledDeltaTime;
    t.deltaTime = unscaledDeltaTime * t.timeScale;
    t.unscaledTime += unscaledDeltaTime;
    t.scaledTime += t.deltaTime;
    ++t.frameCount;
    routines.SetNow(RoutineTime{t.scaledTime, Clock::Current().RealtimeSeconds(), t.frameCount});

    RunHooks(FramePhase::InputSampling);
    RunHooks(FramePhase::PointerEvents);

    MainThreadQueue::Main().RunPending();
    RunPendingCompletions();
    // Continuations of the operations that just completed run in the same frame.
    MainThreadQueue::Main().RunPending();

    fixedAccumulator += t.deltaTime;
    // A long frame runs a bounded number of fixed steps rather than falling ever further behind.
    int steps = 0;
    while (t.fixedDeltaTime > 0 && fixedAccumulator >= t.fixedDeltaTime && steps < 8) {
        fixedAccumulator -= t.fixedDeltaTime;
        ++steps;
        t.inFixedStep = true;
        ForEachStartedLive([](Behaviour& b) { Call(b, "FixedUpdate", [&] { b.FixedUpdate(); }); });
        RunHooks(FramePhase::Physics);
        t.inFixedStep = false;
    }
    if (steps == 8) fixedAccumulator = 0;

    RunStarts();
    ForEachStartedLive([](Behaviour& b) { Call(b, "Update", [&] { b.Update(); }); });
    routines.ResumeDue();
    RunHooks(FramePhase::Tweens);
    RunHooks(FramePhase::Navigation);
    RunHooks(FramePhase::Animation);
    RunHooks(FramePhase::Particles);
    ForEachStartedLive([](Behaviour& b) { Call(b, "LateUpdate", [&] { b.LateUpdate(); }); });
    RunHooks(FramePhase::Layout);
    RunHooks(FramePhase::CameraBrain);
    RunHooks(FramePhase::Audio);
    // Headless runs have nothing to draw on: nothing a drawing step computes is spent on them.
    if (drawing) RunHooks(FramePhase::Draw);
    RunHooks(FramePhase::DebugLines);
    DestroyPending();
    CompactLive();
}

template <class F>
void World::ForEachStartedLive(F&& f) {
    // Behaviours enabled during the pass wait for the next frame; disabled ones leave a hole.
    ++iterating;
    const std::size_t count = live.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = live[i];
        if (b && b->started) f(*b);
    }
    --iterating;
}

void World::RunStarts() {
    while (!pendingStart.empty()) {
        std::vector<Ref<Behaviour>> batch;
        batch.swap(pendingStart);
        for (auto& ref : batch) {
            Behaviour* b = ref.Get();
            if (!b || b->started || !b->live) continue;
            b->started = true;
            Call(*b, "Start", [&] { b->Start(); });
        }
    }
}

void World::CompactLive() {
    if (iterating > 0 || liveHoles == 0) return;
    std::size_t write = 0;
    for (std::size_t read = 0; read < live.size(); ++read) {
        if (Behaviour* b = live[read]) {
            b->updateIndex = static_cast<int>(write);
            live[write++] = b;
        }
    }
    live.resize(write);
    liveHoles = 0;
}

void World::RaiseApplicationFocus(bool hasFocus) {
    ++iterating;
    const std::size_t count = live.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (Behaviour* b = live[i]) Call(*b, "OnApplicationFocus", [&] { b->OnApplicationFocus(hasFocus); });
    }
    --iterating;
    CompactLive();
}

int World::AddHook(FramePhase phase, std::function<void()> hook) {
    int id = nextHookId++;
    hooks[static_cast<int>(phase)].push_back(Hook{id, std::move(hook)});
    return id;
}

void World::RemoveHook(int id) {
    for (auto& list : hooks) {
        for (auto& h : list) {
            if (h.id == id) h.run = nullptr;  // removed lazily: the list may be running
        }
    }
}

void World::RunHooks(FramePhase phase) {
    auto& list = hooks[static_cast<int>(phase)];
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i].run) continue;
        auto run = list[i].run;  // a hook may add hooks to this list
        CallGuarded("engine frame step", run);
    }
    std::erase_if(list, [](const Hook& h) { return !h.run; });
}

void World::AddPendingCompletion(std::function<bool()> poll) {
    if (poll) pendingCompletions.push_back({Time::FrameCount(), std::move(poll)});
}

void World::RunPendingCompletions() {
    std::vector<PendingCompletion> waiting;
    waiting.swap(pendingCompletions);
    std::vector<PendingCompletion> kept;
    const std::uint64_t frame = Time::FrameCount();
    for (auto& pending : waiting) {
        bool finished = false;
        if (pending.requestedFrame < frame) {
            finished = true;  // a poll that throws is dropped rather than failing again every frame
            CallGuarded("asynchronous completion", [&] { finished = pending.poll(); });
        }
        if (!finished) kept.push_back(std::move(pending));
    }
    // Operations requested by the completions that just ran come after those that were already waiting.
    for (auto& pending : pendingCompletions) kept.push_back(std::move(pending));
    pendingCompletions = std::move(kept);
}

// ---------------------------------------------------------------------------------------------------------
// Objects and lifecycle
// ---------------------------------------------------------------------------------------------------------
GameObject* World::CreateObject(std::string name, Transform* parent, Scene* scene, bool activate) {
    std::unique_ptr<GameObject> owned(new GameObject());
    GameObject* go = owned.get();
    go->SetName(std::move(name));
    objects.emplace(go, std::move(owned));
    go->transform = static_cast<Transform*>(go->Attach(std::make_unique<Transform>()));
    if (parent) {
        go->sceneHandle = parent->GetGameObject().sceneHandle;
        go->transform->parent = parent;
        parent->children.push_back(go->transform);
    } else {
        Scene& target = scene ? *scene : ActiveScene();
        go->sceneHandle = target.Handle();
        target.roots.push_back(go);
    }
    if (activate) ActivateNew(*go);
    return go;
}

GameObject* World::CreateAssetObject(std::string name, Transform* parent) {
    std::unique_ptr<GameObject> owned(new GameObject());
    GameObject* go = owned.get();
    go->SetName(std::move(name));
    objects.emplace(go, std::move(owned));
    go->transform = static_cast<Transform*>(go->Attach(std::make_unique<Transform>()));
    go->sceneHandle = 0;
    if (parent) {
        go->transform->parent = parent;
        parent->children.push_back(go->transform);
    }
    return go;
}

void World::ActivateNew(GameObject& root) {
    if (root.IsAsset() || root.activeInHierarchy || !root.activeSelf) return;
    GameObject* parent = root.Parent();
    if (parent && !parent->activeInHierarchy) return;
    Activate(root);
}

void World::Activate(GameObject& root) {
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree, [](GameObject& c) { return c.activeSelf && !c.activeInHierarchy; });
    for (GameObject* o : subtree) o->activeInHierarchy = true;
    // Handles taken before any callback runs: a callback may destroy later objects of the subtree at once.
    std::vector<Ref<GameObject>> guards(subtree.begin(), subtree.end());
    for (Ref<GameObject>& guard : guards) {
        GameObject* o = guard.Get();
        if (!o) continue;
        // Components may be added by callbacks; those run their own callbacks when attached.
        for (std::size_t i = 0; guard && i < o->components.size(); ++i) {
            if (!o->activeInHierarchy) break;
            auto* b = dynamic_cast<Behaviour*>(o->components[i].get());
            if (!b || b->IsDestroying()) continue;
            if (!b->awoken) {
                b->awoken = true;
                Call(*b, "Awake", [&] { b->Awake(); });
                if (!guard || !o->activeInHierarchy) break;
            }
            if (b->enabled && !b->live) SetLive(*b, true);
        }
    }
}

void World::Deactivate(GameObject& root) {
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree, [](GameObject& c) { return c.activeInHierarchy; });
    for (GameObject* o : subtree) o->activeInHierarchy = false;
    std::vector<Ref<GameObject>> guards(subtree.begin(), subtree.end());
    for (Ref<GameObject>& guard : guards) {
        GameObject* o = guard.Get();
        if (!o) continue;
        for (std::size_t i = 0; guard && i < o->components.size(); ++i) {
            auto* b = dynamic_cast<Behaviour*>(o->components[i].get());
            if (!b) continue;
            routines.StopAllOf(static_cast<std::uint64_t>(b->GetInstanceID()));
            if (b->live) SetLive(*b, false);
        }
    }
}

void World::SetLive(Behaviour& b, bool isLive) {
    if (b.live == isLive) return;
    b.live = isLive;
    if (isLive) {
        b.updateIndex = static_cast<int>(live.size());
        live.push_back(&b);
        if (!b.started) pendingStart.emplace_back(&b);
        Call(b, "OnEnable", [&] { b.OnEnable(); });
    } else {
        if (b.updateIndex >= 0 && static_cast<std::size_t>(b.updateIndex) < live.size() && live[b.updateIndex] == &b) {
            live[b.updateIndex] = nullptr;
            ++liveHoles;
        }
        b.updateIndex = -1;
        Call(b, "OnDisable", [&] { b.OnDisable(); });
    }
}

void World::OnActiveSelfChanged(GameObject& object) { OnParentChanged(object, object.activeInHierarchy); }

void World::OnParentChanged(GameObject& object, bool wasActiveInHierarchy) {
    if (object.IsAsset()) return;
    GameObject* parent = object.Parent();
    bool shouldBeActive = object.activeSelf && (!parent || parent->activeInHierarchy);
    if (shouldBeActive == wasActiveInHierarchy) return;
    if (shouldBeActive) {
        Activate(object);
    } else {
        Deactivate(object);
    }
}

void World::OnBehaviourEnabledChanged(Behaviour& b) {
    // A behaviour not yet awake on an active object is still ahead in an activation that is running: that
    // activation gives it Awake and then, if it is enabled by then, OnEnable.
    if (!b.GetGameObject().activeInHierarchy || b.IsDestroying() || !b.awoken) return;
    SetLive(b, b.enabled);
}

void World::OnComponentAttached(Component& component) {
    GameObject& o = component.GetGameObject();
    auto* b = dynamic_cast<Behaviour*>(&component);
    if (!b || !o.activeInHierarchy) return;
    b->awoken = true;
    Ref<Behaviour> guard(b);
    Call(*b, "Awake", [&] { b->Awake(); });
    if (guard && b->enabled && o.activeInHierarchy && !b->live && !b->IsDestroying()) SetLive(*b, true);
}

void World::RequestDestroy(Object* object) {
    if (!object || object->destroying || !object->Life()->object) return;
    if (dynamic_cast<Transform*>(object)) {
        Log::Error("Destroying the Transform of '{}' is not allowed; destroy its object instead.", object->Name());
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(object); go && go->IsAsset()) {
        Log::Error("Destroying the asset object '{}' is not allowed; release it through the catalogue.", go->Name());
        return;
    }
    if (dynamic_cast<DataAsset*>(object)) {
        Log::Error("Destroying the asset '{}' is not allowed; release it through the catalogue.", object->Name());
        return;
    }
    object->destroying = true;
    pendingDestroy.emplace_back(object);
}

void World::DestroyPending() {
    while (!pendingDestroy.empty()) {
        std::vector<Ref<Object>> batch;
        batch.swap(pendingDestroy);
        for (auto& ref : batch) {
            Object* o = ref.Get();
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                DestroyNow(*go);
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                DestroyComponentNow(*c);
            }
        }
    }
}

void World::DestroyNow(GameObject& object) {
    Ref<GameObject> guard(&object);
    object.destroying = true;
    if (object.activeInHierarchy) Deactivate(object);
    if (!guard) return;
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree, [](GameObject&) { return true; });
    std::vector<Ref<Behaviour>> awoken;
    for (GameObject* o : subtree) {
        o->destroying = true;
        for (auto& c : o->components) {
            auto* b = dynamic_cast<Behaviour*>(c.get());
            if (b) routines.StopAllOf(static_cast<std::uint64_t>(b->GetInstanceID()));
            if (b && b->awoken) awoken.emplace_back(b);
        }
    }
    // Still live when destroyed from inside a deactivation that has not reached it yet: every OnDisable comes
    // before any OnDestroy, as in the end-of-frame destruction.
    for (auto& ref : awoken) {
        if (Behaviour* b = ref.Get(); b && b->live) SetLive(*b, false);
    }
    for (auto& ref : awoken) {
        if (Behaviour* b = ref.Get()) Call(*b, "OnDestroy", [&] { b->OnDestroy(); });
    }
    if (!guard) return;
    DetachFromParentOrScene(object);
    FreeHierarchy(object);
}

void World::DestroyComponentNow(Component& component) {
    GameObject& o = component.GetGameObject();
    Ref<Component> guard(&component);
    if (auto* b = dynamic_cast<Behaviour*>(&component)) {
        routines.StopAllOf(static_cast<std::uint64_t>(b->GetInstanceID()));
        if (b->live) SetLive(*b, false);
        if (guard && b->awoken) Call(*b, "OnDestroy", [&] { b->OnDestroy(); });
    }
    if (!guard) return;
    auto& list = o.components;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
    if (it == list.end()) return;
    component.Life()->object = nullptr;
    std::unique_ptr<Component> dying = std::move(*it);
    list.erase(it);
}

void World::DetachFromParentOrScene(GameObject& object) {
    Transform& t = object.GetTransform();
    if (t.parent) {
        auto& siblings = t.parent->children;
        std::erase(siblings, &t);
        t.parent = nullptr;
    } else if (Scene* scene = FindScene(object.sceneHandle)) {
        std::erase(scene->roots, &object);
    }
}

void World::FreeHierarchy(GameObject& object) {
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree, [](GameObject&) { return true; });
    for (GameObject* o : subtree) {
        o->Life()->object = nullptr;
        for (auto& c : o->components) {
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->live) {
                live[b->updateIndex] = nullptr;
                ++liveHoles;
                b->live = false;
            }
            c->Life()->object = nullptr;
        }
    }
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) objects.erase(*it);
}

// ---------------------------------------------------------------------------------------------------------
// Scenes
// ---------------------------------------------------------------------------------------------------------
Scene& World::CreateScene(std::string name) {
    scenes.push_back(std::make_unique<Scene>(nextSceneHandle++, std::move(name)));
    return *scenes.back();
}

Scene* World::FindScene(int handle) {
    for (auto& s : scenes) {
        if (s->Handle() == handle) return s.get();
    }
    return nullptr;
}

Scene* World::FindSceneByName(const std::string& name) {
    for (auto& s : scenes) {
        if (s->Name() == name && s->Handle() != survivorsHandle) return s.get();
    }
    return nullptr;
}

Scene& World::ActiveScene() { return *FindScene(activeHandle); }
Scene& World::SurvivorsScene() { return *FindScene(survivorsHandle); }

void World::SetActiveScene(Scene& scene) {
    if (scene.Handle() != survivorsHandle) activeHandle = scene.Handle();
}

void World::UnloadScene(Scene& scene) {
    if (scene.Handle() == survivorsHandle) return;
    scene.loaded = false;
    auto roots = scene.roots;
    for (GameObject* root : roots) {
        Ref<GameObject> guard(root);
        if (guard) DestroyNow(*root);
    }
    int handle = scene.Handle();
    std::erase_if(scenes, [handle](const auto& s) { return s->Handle() == handle; });
    if (activeHandle == handle) {
        Scene* next = nullptr;
        for (auto& s : scenes) {
            if (s->Handle() != survivorsHandle) next = s.get();
        }
        activeHandle = next ? next->Handle() : CreateScene("Untitled").Handle();
    }
}

void World::MoveToSurvivors(GameObject& object) {
    if (object.IsAsset()) return;
    GameObject* root = &object.GetTransform().Root()->GetGameObject();
    if (root->sceneHandle == survivorsHandle) return;
    if (Scene* from = FindScene(root->sceneHandle)) std::erase(from->roots, root);
    SurvivorsScene().roots.push_back(root);
    SetSceneRecursive(*root, survivorsHandle);
}

void World::SetSceneRecursive(GameObject& object, int handle) {
    object.sceneHandle = handle;
    for (Transform* child : object.GetTransform().Children()) SetSceneRecursive(child->GetGameObject(), handle);
}

std::vector<Scene*> World::LoadedScenes() {
    std::vector<Scene*> out;
    out.push_back(&SurvivorsScene());
    for (auto& s : scenes) {
        if (s->Handle() != survivorsHandle && s->loaded) out.push_back(s.get());
    }
    return out;
}

}  // namespace engine
