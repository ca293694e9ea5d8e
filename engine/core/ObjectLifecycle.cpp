#include "engine/core/ObjectLifecycle.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/TypeName.h"
#include "engine/events/Exceptions.h"
#include "engine/events/Log.h"
#include "engine/routines/RoutineScheduler.h"

namespace engine {
namespace {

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

std::uint64_t OwnerOf(const Behaviour& b) { return static_cast<std::uint64_t>(b.GetInstanceID()); }

}  // namespace

ObjectLifecycle::ObjectLifecycle(SceneRegistry& scenes, RoutineScheduler& routines)
    : scenes(scenes), routines(routines) {}

ObjectLifecycle::~ObjectLifecycle() { FreeAll(); }

void ObjectLifecycle::FreeAll() {
    live.clear();
    liveHoles = 0;
    pendingStart.clear();
    pendingDestroy.clear();
    // Life blocks first, so that nothing freed later can reach an object freed earlier through a Ref.
    for (auto& [key, object] : objects) {
        object->Life()->object = nullptr;
        for (auto& c : object->components) c->Life()->object = nullptr;
    }
    objects.clear();
}

// ---------------------------------------------------------------------------------------------------------
// Passes for the frame loop
// ---------------------------------------------------------------------------------------------------------
void ObjectLifecycle::CallStarted(void (Behaviour::*callback)(), const char* name) {
    // Behaviours enabled during the pass wait for the next frame; disabled ones leave a hole.
    ++iterating;
    const std::size_t count = live.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = live[i];
        if (b && b->started) Call(*b, name, [&] { (b->*callback)(); });
    }
    --iterating;
}

void ObjectLifecycle::RunStarts() {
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

void ObjectLifecycle::CompactLive() {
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

void ObjectLifecycle::RaiseApplicationFocus(bool hasFocus) {
    ++iterating;
    const std::size_t count = live.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (Behaviour* b = live[i]) Call(*b, "OnApplicationFocus", [&] { b->OnApplicationFocus(hasFocus); });
    }
    --iterating;
    CompactLive();
}

// ---------------------------------------------------------------------------------------------------------
// Creation and activation
// ---------------------------------------------------------------------------------------------------------
GameObject* ObjectLifecycle::Create(std::string name, Transform* parent, Scene& scene, bool activate) {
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
        scenes.AddRoot(scene, *go);
    }
    if (activate) ActivateNew(*go);
    return go;
}

GameObject* ObjectLifecycle::CreateAsset(std::string name, Transform* parent) {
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

void ObjectLifecycle::ActivateNew(GameObject& root) {
    if (root.IsAsset() || root.activeInHierarchy || !root.activeSelf) return;
    GameObject* parent = root.Parent();
    if (parent && !parent->activeInHierarchy) return;
    Activate(root);
}

void ObjectLifecycle::Activate(GameObject& root) {
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree, [](GameObject& c) { return c.activeSelf && !c.activeInHierarchy; });
    for (GameObject* o : subtree) o->activeInHierarchy = true;
    // Handles taken before any callback runs: a callback may destroy later objects of the subtree at once.
    std::vector<Ref<GameObject>> guards(subtree.begin(), subtree.end());
    for (Ref<GameObject>& guard : guards) {
        GameObject* o = guard.Get();
        // Components may be added by callbacks; those run their own callbacks when attached. A callback that
        // deactivated the object hands the rest to that deactivation.
        for (std::size_t i = 0; guard && o->activeInHierarchy && i < o->components.size(); ++i) {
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

void ObjectLifecycle::Deactivate(GameObject& root) {
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree, [](GameObject& c) { return c.activeInHierarchy; });
    for (GameObject* o : subtree) o->activeInHierarchy = false;
    std::vector<Ref<GameObject>> guards(subtree.begin(), subtree.end());
    for (Ref<GameObject>& guard : guards) {
        GameObject* o = guard.Get();
        // A callback that activated the object again (an OnDisable calling SetActive(true)) hands the rest to
        // that activation: the behaviours it reached are live on an active object and stay so.
        for (std::size_t i = 0; guard && !o->activeInHierarchy && i < o->components.size(); ++i) {
            auto* b = dynamic_cast<Behaviour*>(o->components[i].get());
            if (!b) continue;
            routines.StopAllOf(OwnerOf(*b));
            if (b->live) SetLive(*b, false);
        }
    }
}

void ObjectLifecycle::SetLive(Behaviour& b, bool isLive) {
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

void ObjectLifecycle::OnActiveSelfChanged(GameObject& object) { OnParentChanged(object, object.activeInHierarchy); }

void ObjectLifecycle::OnParentChanged(GameObject& object, bool wasActiveInHierarchy) {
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

void ObjectLifecycle::OnBehaviourEnabledChanged(Behaviour& b) {
    // A behaviour not yet awake on an active object is still ahead in an activation that is running: that
    // activation gives it Awake and then, if it is enabled by then, OnEnable.
    if (!b.GetGameObject().activeInHierarchy || b.IsDestroying() || !b.awoken) return;
    SetLive(b, b.enabled);
}

void ObjectLifecycle::OnComponentAttached(Component& component) {
    GameObject& o = component.GetGameObject();
    auto* b = dynamic_cast<Behaviour*>(&component);
    if (!b || !o.activeInHierarchy) return;
    b->awoken = true;
    Ref<Behaviour> guard(b);
    Call(*b, "Awake", [&] { b->Awake(); });
    if (guard && b->enabled && o.activeInHierarchy && !b->live && !b->IsDestroying()) SetLive(*b, true);
}

// ---------------------------------------------------------------------------------------------------------
// Destruction
// ---------------------------------------------------------------------------------------------------------
void ObjectLifecycle::RequestDestroy(Object* object) {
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

void ObjectLifecycle::DestroyPending() {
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

void ObjectLifecycle::DestroyNow(GameObject& object) {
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
            if (b) routines.StopAllOf(OwnerOf(*b));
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

void ObjectLifecycle::DestroyComponentNow(Component& component) {
    GameObject& o = component.GetGameObject();
    Ref<Component> guard(&component);
    if (auto* b = dynamic_cast<Behaviour*>(&component)) {
        routines.StopAllOf(OwnerOf(*b));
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

void ObjectLifecycle::DetachFromParentOrScene(GameObject& object) {
    Transform& t = object.GetTransform();
    if (t.parent) {
        auto& siblings = t.parent->children;
        std::erase(siblings, &t);
        t.parent = nullptr;
    } else {
        scenes.RemoveRoot(object);
    }
}

void ObjectLifecycle::FreeHierarchy(GameObject& object) {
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

}  // namespace engine
