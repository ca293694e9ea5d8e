/*
 * Keeps the one current world, made on demand and replaced by Reset, and hands nearly all work on
 * to the scene registry, the object lifecycle and the frame loop. The logic of its own lies at the
 * two ends: building those parts in dependency order, and Shutdown, which takes them down in a
 * fixed order and at most once per world.
 */
#include "engine/core/World.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/ObjectLifecycle.h"
#include "engine/core/SceneRegistry.h"
#include "engine/routines/MainThreadQueue.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

std::unique_ptr<World>& Current() {
    static std::unique_ptr<World> world;
    return world;
}

}  // namespace

World& World::Get() {
    auto& world = Current();
    // The pointer is set only after the constructor returns, so nothing run while a world is being
    // built may call Get: it would start building another.
    if (!world) world = std::make_unique<World>();
    return *world;
}

void World::Reset() {
    auto& world = Current();
    // Done while the old world is still current, so teardown code that calls Get reaches it and
    // not its successor. Its destructor calls Shutdown again, which then returns at once.
    if (world) world->Shutdown();
    world = std::make_unique<World>();
    Time::Reset();
    MainThreadQueue::Main().Clear();
}

World::World()
    : scenes(std::make_unique<SceneRegistry>()),
      lifecycle(std::make_unique<ObjectLifecycle>(*scenes, routines)),
      frameLoop(std::make_unique<FrameLoop>(*lifecycle, routines)) {}

World::~World() { Shutdown(); }

std::size_t World::NextModuleSlot() {
    // Counts across worlds, so a type keeps its slot after Reset. If a type with slot 5 is the
    // first used in a fresh world, moduleIndex grows to 6 entries and entry 5 holds 1, for
    // modules[0].
    static std::size_t next = 0;
    return next++;
}

void World::Shutdown() {
    if (shuttingDown) return;
    shuttingDown = true;
    routines.Clear();
    frameLoop->Clear();
    lifecycle->FreeAll();
    // Newest first, so a module whose constructor made another goes before the one it made.
    // Resetting in place keeps the positions in moduleIndex valid meanwhile, and FindModule gives
    // null for a module already freed.
    for (auto it = modules.rbegin(); it != modules.rend(); ++it) it->reset();
    modules.clear();
    moduleIndex.clear();
    scenes->Clear();
}

// --- the frame ---
void World::Frame(float unscaledDeltaTime) { frameLoop->Run(unscaledDeltaTime); }
void World::SetDrawing(bool value) { frameLoop->SetDrawing(value); }
bool World::Drawing() const { return frameLoop->Drawing(); }
void World::RaiseApplicationFocus(bool hasFocus) { lifecycle->RaiseApplicationFocus(hasFocus); }
int World::AddHook(FramePhase phase, std::function<void()> hook) { return frameLoop->AddHook(phase, std::move(hook)); }
void World::RemoveHook(int id) { frameLoop->RemoveHook(id); }
PendingCompletion World::CompleteAfter(int frames, std::function<void()> complete) {
    return frameLoop->CompleteAfter(frames, std::move(complete));
}

// --- objects ---
GameObject* World::CreateObject(std::string name, Transform* parent, Scene* scene, bool activate) {
    return lifecycle->Create(std::move(name), parent, scene ? *scene : scenes->Active(), activate);
}
GameObject* World::CreateAssetObject(std::string name, Transform* parent) {
    return lifecycle->CreateAsset(std::move(name), parent);
}
void World::ActivateNew(GameObject& root) { lifecycle->ActivateNew(root); }
void World::DestroyNow(GameObject& object) { lifecycle->DestroyNow(object); }
std::size_t World::ObjectCount() const { return lifecycle->Count(); }

void World::OnActiveSelfChanged(GameObject& object) { lifecycle->OnActiveSelfChanged(object); }
void World::OnParentChanged(GameObject& object, bool wasActiveInHierarchy) {
    lifecycle->OnParentChanged(object, wasActiveInHierarchy);
}
void World::OnBehaviourEnabledChanged(Behaviour& behaviour) { lifecycle->OnBehaviourEnabledChanged(behaviour); }
void World::OnComponentAttached(Component& component) { lifecycle->OnComponentAttached(component); }
void World::RequestDestroy(Object* object) { lifecycle->RequestDestroy(object); }

// --- scenes ---
Scene& World::ActiveScene() { return scenes->Active(); }
Scene& World::SurvivorsScene() { return scenes->Survivors(); }
Scene* World::FindScene(int handle) { return scenes->Find(handle); }
Scene* World::FindSceneByName(const std::string& name) { return scenes->FindByName(name); }
Scene& World::CreateScene(std::string name) { return scenes->Create(std::move(name)); }
void World::SetActiveScene(Scene& scene) { scenes->SetActive(scene); }
void World::MoveToSurvivors(GameObject& object) { scenes->MoveToSurvivors(object); }
std::vector<Scene*> World::LoadedScenes() { return scenes->Loaded(); }

void World::UnloadScene(Scene& scene) {
    if (scenes->IsSurvivors(scene)) return;
    scene.loaded = false;
    // A copy of the list, since destroying roots may change the scene's own.
    auto roots = scene.GetRootGameObjects();
    for (GameObject* root : roots) {
        Ref<GameObject> guard(root);
        if (guard) lifecycle->DestroyNow(*root);
    }
    scenes->Forget(scene);
}

}  // namespace engine
