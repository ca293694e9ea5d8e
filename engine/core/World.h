#pragma once
// The engine's state for one run, behind one façade: the frame loop (FrameLoop), the objects' lifecycle
// (ObjectLifecycle), the scenes (SceneRegistry), routines and engine modules. Tests make a fresh one with
// World::Reset().
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/FramePhase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/routines/CompletionStep.h"
#include "engine/routines/RoutineScheduler.h"

namespace engine {

class Behaviour;
class FrameLoop;
class ObjectLifecycle;
class SceneRegistry;

// An engine subsystem (tweens, physics, UI, ...) that lives as long as the world; see World::Module.
class WorldModule {
public:
    virtual ~WorldModule() = default;
};

class World {
public:
    static World& Get();
    // Frees every object without callbacks, then every module, and starts a fresh world; frame time resets.
    static void Reset();

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // One frame of the given real length (scaled by the time scale for the scaled clocks). When the installed
    // clock is a ManualClock it is advanced by the same length first.
    void Frame(float unscaledDeltaTime);
    // Whether frames run the drawing step: a window turns it on; headless runs draw nothing.
    void SetDrawing(bool value);
    bool Drawing() const;
    // Raised on every active and enabled behaviour, e.g. before the process stops.
    void RaiseApplicationFocus(bool hasFocus);

    // A step of an engine system at its named place in the frame.
    int AddHook(FramePhase phase, std::function<void()> hook);
    void RemoveHook(int id);

    // The world's instance of an engine module, made on first use.
    template <class T>
    T& Module() {
        const std::size_t slot = ModuleSlot<T>();
        if (slot < moduleIndex.size() && moduleIndex[slot] != 0) return static_cast<T&>(*modules[moduleIndex[slot] - 1]);
        auto owned = std::make_unique<T>();
        T& ref = *owned;
        if (slot >= moduleIndex.size()) moduleIndex.resize(slot + 1, 0);
        modules.push_back(std::move(owned));
        moduleIndex[slot] = modules.size();
        return ref;
    }
    template <class T>
    T* FindModule() {
        const std::size_t slot = ModuleSlot<T>();
        if (slot >= moduleIndex.size() || moduleIndex[slot] == 0) return nullptr;
        return static_cast<T*>(modules[moduleIndex[slot] - 1].get());
    }

    RoutineScheduler& Routines() { return routines; }

    // An operation that completes in the completion step of the `frames`-th frame from now (at least the
    // next): see CompletionStep.h for when to use it rather than the main-thread queue or a task.
    PendingCompletion CompleteAfter(int frames, std::function<void()> complete);

    // --- objects ---
    // A new object under the parent, or at the root of the scene (none: the active scene). With activate
    // false the caller builds a hierarchy first and then calls ActivateNew on its root.
    GameObject* CreateObject(std::string name, Transform* parent, Scene* scene, bool activate = true);
    // An asset object: in no scene, never active in the hierarchy, never called back.
    GameObject* CreateAssetObject(std::string name, Transform* parent = nullptr);
    // Runs the activation of a hierarchy built with activate = false (or re-homed into a scene).
    void ActivateNew(GameObject& root);
    // Destruction at once: OnDisable, OnDestroy, then freed (scene unloads, asset release).
    void DestroyNow(GameObject& object);
    std::size_t ObjectCount() const;

    // --- scenes ---
    Scene& ActiveScene();
    Scene& SurvivorsScene();
    Scene* FindScene(int handle);
    Scene* FindSceneByName(const std::string& name);
    Scene& CreateScene(std::string name);
    void SetActiveScene(Scene& scene);
    // Destroys the scene's objects at once and forgets the scene.
    void UnloadScene(Scene& scene);
    // Moves the object's root, with its hierarchy, to the scene of survivors.
    void MoveToSurvivors(GameObject& object);
    // Survivors first, then the other scenes in load order.
    std::vector<Scene*> LoadedScenes();

private:
    // The lifecycle's notifications, from the objects themselves.
    friend class GameObject;
    friend class Behaviour;
    friend class Transform;
    friend class Object;
    void OnActiveSelfChanged(GameObject& object);
    // Activates or deactivates the object's hierarchy when its state in the hierarchy changed.
    void OnParentChanged(GameObject& object, bool wasActiveInHierarchy);
    void OnBehaviourEnabledChanged(Behaviour& behaviour);
    void OnComponentAttached(Component& component);
    void RequestDestroy(Object* object);

    void Shutdown();

    // Declared in the order they are made: scenes and routines before the lifecycle that uses them, the
    // lifecycle before the frame loop.
    RoutineScheduler routines;
    std::unique_ptr<SceneRegistry> scenes;
    std::unique_ptr<ObjectLifecycle> lifecycle;
    std::unique_ptr<FrameLoop> frameLoop;
    std::vector<std::unique_ptr<WorldModule>> modules;
    // By module type's slot: its place in modules plus one, 0 while the world has none. Modules are looked up
    // on every frame's hot paths, where hashing a type's name each time would cost more than the work itself.
    std::vector<std::size_t> moduleIndex;
    static std::size_t NextModuleSlot();
    template <class T>
    static std::size_t ModuleSlot() {
        static const std::size_t slot = NextModuleSlot();
        return slot;
    }
    bool shuttingDown = false;
};

}  // namespace engine
