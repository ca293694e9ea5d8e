#pragma once
// The engine's state for one run: objects, scenes, the behaviours that take callbacks, routines, engine
// modules and the frame loop. Tests make a fresh one with World::Reset().
#include <cstdint>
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
#include "engine/routines/RoutineScheduler.h"

namespace engine {

class Behaviour;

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
    void SetDrawing(bool value) { drawing = value; }
    bool Drawing() const { return drawing; }
    // Raised on every active and enabled behaviour, e.g. before the process stops.
    void RaiseApplicationFocus(bool hasFocus);

    // A step of an engine system at its named place in the frame.
    int AddHook(FramePhase phase, std::function<void()> hook);
    void RemoveHook(int id);

    // The world's instance of an engine module, made on first use.
    template <class T>
    T& Module() {
        auto it = moduleIndex.find(typeid(T));
        if (it != moduleIndex.end()) return static_cast<T&>(*modules[it->second]);
        auto owned = std::make_unique<T>();
        T& ref = *owned;
        moduleIndex.emplace(typeid(T), modules.size());
        modules.push_back(std::move(owned));
        return ref;
    }
    template <class T>
    T* FindModule() {
        auto it = moduleIndex.find(typeid(T));
        return it == moduleIndex.end() ? nullptr : static_cast<T*>(modules[it->second].get());
    }

    RoutineScheduler& Routines() { return routines; }

    // An asynchronous operation (a catalogue load, a scene load) waiting for the frame it completes in. The
    // frame's completion step polls the waiting operations of every kind in the order they were requested;
    // the poll completes the operation when it is due and returns true once it is finished (or dropped). It
    // is first polled in the frame after the one it was requested in: never done in the frame it starts.
    void AddPendingCompletion(std::function<bool()> poll);

    // --- objects ---
    // A new object under the parent, or at the root of the scene (none: the active scene). With activate
    // false the caller builds a hierarchy first and then calls ActivateNew on its root.
    GameObject* CreateObject(std::string name, Transform* parent, Scene* scene, bool activate = true);
    // An asset object: in no scene, never active in the hierarchy, never called back.
    GameObject* CreateAssetObject(std::string name, Transform* parent = nullptr);
    // Runs the activation of a hierarchy built with activate = false (or re-homed into a scene).
    void ActivateNew(GameObject& root);
    void RequestDestroy(Object* object);
    // Destruction at once: OnDisable, OnDestroy, then freed (scene unloads, asset release).
    void DestroyNow(GameObject& object);
    std::size_t ObjectCount() const { return objects.size(); }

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

    // --- lifecycle, for GameObject, Behaviour and Transform ---
    void OnActiveSelfChanged(GameObject& object);
    // Activates or deactivates the object's hierarchy when its state in the hierarchy changed.
    void OnParentChanged(GameObject& object, bool wasActiveInHierarchy);
    void OnBehaviourEnabledChanged(Behaviour& behaviour);
    void OnComponentAttached(Component& component);

private:
    struct Hook {
        int id;
        std::function<void()> run;
    };

    void Shutdown();
    void RunHooks(FramePhase phase);
    void RunPendingCompletions();
    void Activate(GameObject& root);
    void Deactivate(GameObject& root);
    void SetLive(Behaviour& behaviour, bool live);
    void RunStarts();
    template <class F>
    void ForEachStartedLive(F&& f);
    void CompactLive();
    void DestroyPending();
    void DestroyComponentNow(Component& component);
    void FreeHierarchy(GameObject& object);
    void DetachFromParentOrScene(GameObject& object);
    void SetSceneRecursive(GameObject& object, int handle);

    std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> objects;
    std::vector<std::unique_ptr<Scene>> scenes;
    int nextSceneHandle = 1;
    int survivorsHandle = 0;
    int activeHandle = 0;

    std::vector<Behaviour*> live;  // behaviours that take callbacks, in the order they were enabled
    std::size_t liveHoles = 0;
    int iterating = 0;
    std::vector<Ref<Behaviour>> pendingStart;
    std::vector<Ref<Object>> pendingDestroy;

    struct PendingCompletion {
        std::uint64_t requestedFrame;
        std::function<bool()> poll;
    };
    std::vector<PendingCompletion> pendingCompletions;  // in request order
    std::vector<Hook> hooks[static_cast<int>(FramePhase::Count)];
    int nextHookId = 1;
    double fixedAccumulator = 0;

    RoutineScheduler routines;
    std::vector<std::unique_ptr<WorldModule>> modules;
    std::unordered_map<std::type_index, std::size_t> moduleIndex;
    bool shuttingDown = false;
    bool drawing = false;
};

}  // namespace engine
