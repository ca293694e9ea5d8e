/*
 * Owns the game objects and drives their behaviours through Awake, OnEnable, Start, the frame
 * callbacks, OnDisable and OnDestroy. Activation and deactivation walk a subtree and bring each
 * behaviour in or out through SetLive, which also keeps the caller lists that the frame passes
 * read. Start and requested destruction wait in queues until the frame loop drains them. Callbacks
 * can change nearly everything here, so state is updated before a callback runs, and Refs are
 * checked after it. Leaving a caller list only empties the slot; CompactLive closes the gaps once
 * no pass is running.
 */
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

// "<callback> of <type> on '<object>'", for the log.
std::string PlaceOf(const char* callback, const Behaviour& b) {
    return std::string(callback) + " of " + Demangle(typeid(b).name()) + " on '" + b.Name() + "'";
}

// Calls one lifecycle callback; an error is logged with the callback, the behaviour's type and its object.
template <class F>
void Call(Behaviour& b, const char* callback, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        LogException(PlaceOf(callback, b), e);
    } catch (...) {
        LogUnknownException(PlaceOf(callback, b));
    }
}

// Indexed by FrameCallback, so the names must stay in the order of the enum.
constexpr const char* CallbackNames[FrameCallbackCount] = {"FixedUpdate", "Update", "LateUpdate", "OnApplicationFocus"};

// The behaviour is gone from the list when the callback that failed disabled or destroyed it: its name may be
// gone with it.
std::string PlaceOf(FrameCallback callback, const Behaviour* b) {
    const char* name = CallbackNames[static_cast<int>(callback)];
    if (!b) return std::string(name) + " of a behaviour that it disabled or destroyed";
    return PlaceOf(name, *b);
}

// The object and its descendants in pre-order, descending only where the filter holds.
template <class Filter>
void CollectSubtree(GameObject& root, std::vector<GameObject*>& out, Filter&& filter) {
    // The root is added without asking the filter, which is applied to descendants only; a child
    // that fails it cuts off its whole branch.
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

// Frees everything without running OnDisable or OnDestroy.
void ObjectLifecycle::FreeAll() {
    for (Callers& c : callers) {
        c.list.clear();
        c.holes = 0;
    }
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
template <class Call>
void ObjectLifecycle::Pass(FrameCallback callback, bool onlyStarted, Call&& call) {
    Callers& c = callers[static_cast<int>(callback)];
    // Behaviours enabled during the pass wait for the next one; disabled ones leave a hole. One guard around
    // the loop rather than one per call: after an error the pass goes on with the next behaviour.
    ++iterating;
    const std::size_t count = c.list.size();
    // Declared outside the try block so that the position survives an error. With three entries
    // and an error at index 1, the handler logs it, moves to 2 and the loop carries on there.
    std::size_t i = 0;
    while (i < count) {
        try {
            for (; i < count; ++i) {
                const Caller caller = c.list[i];  // a copy: the callback may grow the list
                if (caller.behaviour && (caller.started || !onlyStarted)) call(*caller.behaviour);
            }
        } catch (const std::exception& e) {
            // The slot is read again, not the copy: it is null by now if the callback made its
            // behaviour leave the list.
            LogException(PlaceOf(callback, c.list[i].behaviour), e);
            ++i;
        } catch (...) {
            LogUnknownException(PlaceOf(callback, c.list[i].behaviour));
            ++i;
        }
    }
    --iterating;
}

void ObjectLifecycle::CallStarted(FrameCallback callback) {
    switch (callback) {
        case FrameCallback::FixedUpdate:
            Pass(callback, true, [](Behaviour& b) { b.FixedUpdate(); });
            break;
        case FrameCallback::Update:
            Pass(callback, true, [](Behaviour& b) { b.Update(); });
            break;
        case FrameCallback::LateUpdate:
            Pass(callback, true, [](Behaviour& b) { b.LateUpdate(); });
            break;
        // ApplicationFocus is not a step of the frame; RaiseApplicationFocus delivers it.
        default:
            break;
    }
}

void ObjectLifecycle::RunStarts() {
    // A Start may bring further behaviours to life; they queue up again and get their Start in
    // this same call.
    while (!pendingStart.empty()) {
        std::vector<Ref<Behaviour>> batch;
        // Swapped out first, because a Start that enables something appends to pendingStart while
        // the batch is being walked.
        batch.swap(pendingStart);
        for (auto& ref : batch) {
            Behaviour* b = ref.Get();
            // A behaviour enabled, disabled and enabled again before its Start is queued twice;
            // the started flag drops the second entry. One that is disabled now is dropped as
            // well, and SetLive queues it again when it returns.
            if (!b || b->started || !b->live) continue;
            // Set before the call, so a Start that fails is not repeated, and one that disables
            // and re-enables its behaviour does not queue it again.
            b->started = true;
            for (int k = 0; k < FrameCallbackCount; ++k) {
                // Each list entry carries its own copy of the flag, which is what a pass tests. An
                // index of -1 means the behaviour is not in that list.
                if (b->passIndex[k] >= 0) callers[k].list[static_cast<std::size_t>(b->passIndex[k])].started = true;
            }
            Call(*b, "Start", [&] { b->Start(); });
        }
    }
}

void ObjectLifecycle::CompactLive() {
    // A pass holds an index and a count into these lists, so moving entries under it would skip or
    // repeat behaviours.
    if (iterating > 0) return;
    for (int k = 0; k < FrameCallbackCount; ++k) {
        Callers& c = callers[k];
        if (c.holes == 0) continue;
        std::size_t write = 0;
        for (std::size_t read = 0; read < c.list.size(); ++read) {
            if (Behaviour* b = c.list[read].behaviour) {
                // Entries keep their order and each moved behaviour learns its new slot: from A,
                // hole, C the list becomes A, C and the index of C goes from 2 to 1.
                b->passIndex[k] = static_cast<int>(write);
                c.list[write++] = c.list[read];
            }
        }
        c.list.resize(write);
        c.holes = 0;
    }
}

void ObjectLifecycle::RaiseApplicationFocus(bool hasFocus) {
    // Focus changes also reach behaviours that have not had their Start yet.
    Pass(FrameCallback::ApplicationFocus, false, [hasFocus](Behaviour& b) { b.OnApplicationFocus(hasFocus); });
    CompactLive();
}

// ---------------------------------------------------------------------------------------------------------
// Creation and activation
// ---------------------------------------------------------------------------------------------------------
GameObject* ObjectLifecycle::Create(std::string name, Transform* parent, Scene& scene, bool activate) {
    // The constructor is private, so make_unique could not call it; this class is a friend.
    std::unique_ptr<GameObject> owned(new GameObject());
    GameObject* go = owned.get();
    go->SetName(std::move(name));
    objects.emplace(go, std::move(owned));
    go->transform = static_cast<Transform*>(go->Attach(std::make_unique<Transform>()));
    if (parent) {
        // A child takes the scene of its parent; the scene argument is used only for a root.
        go->sceneHandle = parent->GetGameObject().sceneHandle;
        go->transform->parent = parent;
        parent->children.push_back(go->transform);
    } else {
        scenes.AddRoot(scene, *go);
    }
    // Without activation the object stays inactive and no Awake runs until something activates it,
    // for example ActivateNew.
    if (activate) ActivateNew(*go);
    return go;
}

GameObject* ObjectLifecycle::CreateAsset(std::string name, Transform* parent) {
    std::unique_ptr<GameObject> owned(new GameObject());
    GameObject* go = owned.get();
    go->SetName(std::move(name));
    objects.emplace(go, std::move(owned));
    go->transform = static_cast<Transform*>(go->Attach(std::make_unique<Transform>()));
    // Handle 0 marks an asset object, which ActivateNew and OnParentChanged both turn away, so
    // neither activates it.
    go->sceneHandle = 0;
    if (parent) {
        go->transform->parent = parent;
        parent->children.push_back(go->transform);
    }
    return go;
}

void ObjectLifecycle::ActivateNew(GameObject& root) {
    // An object that is switched off itself, or sits under an inactive parent, stays as it is; a
    // later change of either flag activates it.
    if (root.IsAsset() || root.activeInHierarchy || !root.activeSelf) return;
    GameObject* parent = root.Parent();
    if (parent && !parent->activeInHierarchy) return;
    Activate(root);
}

void ObjectLifecycle::Activate(GameObject& root) {
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree, [](GameObject& c) { return c.activeSelf && !c.activeInHierarchy; });
    // The whole subtree is marked before the first callback, so an Awake already sees its
    // descendants as active.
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
            // Awake runs once in the life of a behaviour; activating its object again brings only
            // OnEnable. Within an object each component gets Awake and OnEnable before the next
            // component gets its Awake.
            if (!b->awoken) {
                b->awoken = true;
                Call(*b, "Awake", [&] { b->Awake(); });
                if (!guard || !o->activeInHierarchy) break;
            }
            // The enabled flag is read after Awake, so a behaviour that switches itself off there
            // gets no OnEnable. One that was already made live during Awake is not enabled twice.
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
            // Routines end here even for a behaviour that is disabled and so not live. Disabling a
            // behaviour on its own goes through SetLive only, which leaves its routines alone.
            routines.StopAllOf(OwnerOf(*b));
            if (b->live) SetLive(*b, false);
        }
    }
}

void ObjectLifecycle::SetLive(Behaviour& b, bool isLive) {
    if (b.live == isLive) return;
    // The flag and the lists change before the callback, so a nested change starts from a settled
    // state. If OnEnable disables its own behaviour, the inner call leaves the lists and runs
    // OnDisable, and RunStarts later drops the queued entry.
    b.live = isLive;
    if (isLive) {
        JoinCallers(b);
        if (!b.started) pendingStart.emplace_back(&b);
        Call(b, "OnEnable", [&] { b.OnEnable(); });
    } else {
        LeaveCallers(b);
        Call(b, "OnDisable", [&] { b.OnDisable(); });
    }
}

void ObjectLifecycle::JoinCallers(Behaviour& b) {
    for (int k = 0; k < FrameCallbackCount; ++k) {
        if (!(b.frameCallbacks & FrameCallbackBit(static_cast<FrameCallback>(k)))) continue;
        // New callers go to the end, so a pass calls behaviours in the order in which they became
        // live. One that had its Start earlier joins as started and is called without waiting.
        b.passIndex[k] = static_cast<int>(callers[k].list.size());
        callers[k].list.push_back(Caller{&b, b.started});
    }
}

void ObjectLifecycle::LeaveCallers(Behaviour& b) {
    for (int k = 0; k < FrameCallbackCount; ++k) {
        const int index = b.passIndex[k];
        auto& list = callers[k].list;
        if (index >= 0 && static_cast<std::size_t>(index) < list.size() && list[index].behaviour == &b) {
            // Emptied rather than erased: erasing would shift later entries, making their stored
            // indices wrong and upsetting a pass in progress.
            list[index].behaviour = nullptr;
            ++callers[k].holes;
        }
        b.passIndex[k] = -1;
    }
}

// Only the object's own flag has changed so far, so activeInHierarchy still holds the old state to
// compare with.
void ObjectLifecycle::OnActiveSelfChanged(GameObject& object) { OnParentChanged(object, object.activeInHierarchy); }

void ObjectLifecycle::OnParentChanged(GameObject& object, bool wasActiveInHierarchy) {
    if (object.IsAsset()) return;
    GameObject* parent = object.Parent();
    bool shouldBeActive = object.activeSelf && (!parent || parent->activeInHierarchy);
    // Switching on an object under an inactive parent ends here: it should be inactive and it was.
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
    // On an inactive object Awake waits for Activate.
    if (!b || !o.activeInHierarchy) return;
    // Set before Awake so that a change of the enabled flag inside it takes effect at once through
    // OnBehaviourEnabledChanged.
    b->awoken = true;
    Ref<Behaviour> guard(b);
    Call(*b, "Awake", [&] { b->Awake(); });
    if (guard && b->enabled && o.activeInHierarchy && !b->live && !b->IsDestroying()) SetLive(*b, true);
}

// ---------------------------------------------------------------------------------------------------------
// Destruction
// ---------------------------------------------------------------------------------------------------------
void ObjectLifecycle::RequestDestroy(Object* object) {
    // Repeated requests are ignored, as are null and objects whose life block has already been
    // cleared.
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
    // Marked at once although freed later: component lookups on a game object skip a marked
    // component from here on.
    object->destroying = true;
    pendingDestroy.emplace_back(object);
}

void ObjectLifecycle::DestroyPending() {
    // Requests made by OnDisable or OnDestroy during this pass are carried out before it returns.
    while (!pendingDestroy.empty()) {
        std::vector<Ref<Object>> batch;
        batch.swap(pendingDestroy);
        for (auto& ref : batch) {
            Object* o = ref.Get();
            // Already freed, for example a child requested together with its parent and listed
            // after it.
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
    // Runs OnDisable across the active part of the hierarchy, and these callbacks may destroy the
    // object themselves, hence the guard check that follows.
    if (object.activeInHierarchy) Deactivate(object);
    if (!guard) return;
    std::vector<GameObject*> subtree;
    // Collected only after the deactivation, whose callbacks may have changed the hierarchy, and
    // with inactive objects included.
    CollectSubtree(object, subtree, [](GameObject&) { return true; });
    std::vector<Ref<Behaviour>> awoken;
    for (GameObject* o : subtree) {
        o->destroying = true;
        for (auto& c : o->components) {
            auto* b = dynamic_cast<Behaviour*>(c.get());
            if (b) routines.StopAllOf(OwnerOf(*b));
            // A behaviour that never had its Awake gets no OnDestroy either.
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
    // Unlinked before it is freed, so that neither the parent nor the scene keeps a pointer to it.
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
    // Looked up only now, because the callbacks above may have added or removed components and
    // moved its place.
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
    if (it == list.end()) return;
    component.Life()->object = nullptr;
    // Moved out before the erase, so the destructor runs on return, when the list is whole again
    // and its version has changed.
    std::unique_ptr<Component> dying = std::move(*it);
    list.erase(it);
    ++o.componentsVersion;
}

void ObjectLifecycle::DetachFromParentOrScene(GameObject& object) {
    Transform& t = object.GetTransform();
    if (t.parent) {
        auto& siblings = t.parent->children;
        std::erase(siblings, &t);
        t.parent = nullptr;
        t.PoseChanged();
    } else {
        scenes.RemoveRoot(object);
    }
}

void ObjectLifecycle::FreeHierarchy(GameObject& object) {
    // Collected anew, since an OnDestroy may have added or moved children.
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree, [](GameObject&) { return true; });
    for (GameObject* o : subtree) {
        o->Life()->object = nullptr;
        for (auto& c : o->components) {
            // An OnDestroy may have brought a behaviour back to life; it leaves the lists without
            // another OnDisable, so no pass can reach it once freed.
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->live) {
                LeaveCallers(*b);
                b->live = false;
            }
            c->Life()->object = nullptr;
        }
    }
    // Erasing from the map frees the object. Reversed pre-order frees descendants before
    // ancestors: root, A, A1, B goes as B, A1, A, root.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) objects.erase(*it);
}

}  // namespace engine
