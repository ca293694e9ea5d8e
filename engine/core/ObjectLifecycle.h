#pragma once
// The lives of the world's objects: creation, activation and deactivation through the hierarchy, the behaviours
// that take callbacks (live: OnEnable ran and OnDisable has not), Start, and destruction, deferred or at once.
// Internal to the engine's core: game code reaches it through GameObject, Behaviour, Object and the World
// façade.
//
// Callbacks may change what a pass is walking (activate, deactivate, destroy, add components, re-parent):
// every pass holds handles to what it walks and re-reads an object's state before each of its components, so
// a pass stops at an object whose activity changed under it and leaves the rest to the pass that changed it.
#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/FrameCallbacks.h"
#include "engine/core/Ref.h"

namespace engine {

class Behaviour;
class Component;
class GameObject;
class Object;
class RoutineScheduler;
class Scene;
class SceneRegistry;
class Transform;

class ObjectLifecycle {
public:
    ObjectLifecycle(SceneRegistry& scenes, RoutineScheduler& routines);
    ~ObjectLifecycle();
    ObjectLifecycle(const ObjectLifecycle&) = delete;
    ObjectLifecycle& operator=(const ObjectLifecycle&) = delete;

    GameObject* Create(std::string name, Transform* parent, Scene& scene, bool activate);
    GameObject* CreateAsset(std::string name, Transform* parent);
    void ActivateNew(GameObject& root);
    void RequestDestroy(Object* object);
    void DestroyNow(GameObject& object);
    std::size_t Count() const { return objects.size(); }

    void OnActiveSelfChanged(GameObject& object);
    void OnParentChanged(GameObject& object, bool wasActiveInHierarchy);
    void OnBehaviourEnabledChanged(Behaviour& behaviour);
    void OnComponentAttached(Component& component);

    // For the frame loop. A pass over the started live behaviours whose class overrides the callback, in the
    // order they were enabled; those enabled during the pass wait for the next one.
    void CallStarted(FrameCallback callback);
    // Every live behaviour whose class overrides OnApplicationFocus, started or not, in the order they were
    // enabled.
    void RaiseApplicationFocus(bool hasFocus);
    void RunStarts();
    void DestroyPending();
    void CompactLive();

    // Frees every object without callbacks.
    void FreeAll();

private:
    void Activate(GameObject& root);
    void Deactivate(GameObject& root);
    void SetLive(Behaviour& behaviour, bool live);
    void JoinCallers(Behaviour& behaviour);
    void LeaveCallers(Behaviour& behaviour);
    template <class Call>
    void Pass(FrameCallback callback, bool onlyStarted, Call&& call);
    void DestroyComponentNow(Component& component);
    void FreeHierarchy(GameObject& object);
    void DetachFromParentOrScene(GameObject& object);

    SceneRegistry& scenes;
    RoutineScheduler& routines;
    std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> objects;
    // Per frame callback, the live behaviours that override it, in the order they were enabled. Those that
    // leave leave a hole until the list is compacted after the frame; started is kept here so that a pass
    // reads nothing of a behaviour it does not call.
    struct Caller {
        Behaviour* behaviour;
        bool started;
    };
    struct Callers {
        std::vector<Caller> list;
        std::size_t holes = 0;
    };
    Callers callers[FrameCallbackCount];
    int iterating = 0;
    std::vector<Ref<Behaviour>> pendingStart;
    std::vector<Ref<Object>> pendingDestroy;
};

}  // namespace engine
