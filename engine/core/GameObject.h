#pragma once
// A game object: a name, a tag, a layer, an own active flag, a Transform and an ordered list of components.
// Objects belong to a scene; asset objects (templates loaded from the catalogue) belong to none and never
// run callbacks.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/CastMemo.h"
#include "engine/core/Component.h"
#include "engine/core/FrameCallbacks.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject final : public Object {
public:
    // A new active object at the root of the active scene (or under the parent).
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);

    Transform& GetTransform() const { return *transform; }
    const std::string& Name() const override { return Object::Name(); }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    bool CompareTag(std::string_view value) const { return tag == value; }
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }

    // The scene that holds the object, or none for an asset object.
    Scene* GetScene() const;
    bool IsAsset() const { return sceneHandle == 0; }

    // A component of type T. A Transform subclass replaces the plain Transform the object was made with,
    // keeping its pose and place; any other transform raises InvalidOperationException and changes nothing.
    template <class T, class... A>
    T* AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = MakeObject<T>(std::forward<A>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }
    // For documents and clones: attaches a component made by the type registry.
    Component* Attach(std::unique_ptr<Component> component);

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    // Changes whenever a component is attached or removed, for callers that keep what they found among them.
    std::uint64_t ComponentsVersion() const { return componentsVersion; }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) return t;
        }
        return nullptr;
    }
    template <class T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        AppendComponents(out);
        return out;
    }
    // This object first, then its descendants depth first (pre-order); inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform->Children()) {
            if (T* t = child->GetGameObject().GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CastMemo<T> memo;
        CollectInChildren(out, includeInactive, memo);
        return out;
    }
    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* o = this; o; o = o->Parent()) {
            if (!includeInactive && !o->activeInHierarchy) continue;
            if (T* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const GameObject* o = this; o; o = o->Parent()) {
            if (includeInactive || o->activeInHierarchy) o->AppendComponents(out);
        }
        return out;
    }
    // The first component T of each direct child, in child order.
    template <class T>
    std::vector<T*> GetComponentsInDirectChildren(bool includeInactive = true) const {
        std::vector<T*> out;
        for (Transform* child : transform->Children()) {
            GameObject& o = child->GetGameObject();
            if (!includeInactive && !o.activeInHierarchy) continue;
            if (T* t = o.GetComponent<T>()) out.push_back(t);
        }
        return out;
    }

    // Active objects of the loaded scenes (survivors first), depth first.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false) {
        for (GameObject* root : AllSceneRoots()) {
            if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> out;
        CastMemo<T> memo;
        for (GameObject* root : AllSceneRoots()) root->CollectInChildren(out, includeInactive, memo);
        return out;
    }

    void VisitFields(FieldVisitor& v) override;

private:
    friend class ObjectLifecycle;
    friend class SceneRegistry;
    friend class Transform;
    // Documents and clones set the flag before the object takes part in the lifecycle.
    friend void SetActiveSelfQuietly(GameObject& object, bool value);
    GameObject();

    GameObject* Parent() const;
    static std::vector<GameObject*> AllSceneRoots();

    template <class T>
    void AppendComponents(std::vector<T*>& out) const {
        for (const auto& c : components) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) out.push_back(t);
        }
    }
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, CastMemo<T>& memo) const {
        if (!includeInactive && !activeInHierarchy) return;
        for (const auto& c : components) {
            if (T* t = memo.Cast(*c); t && !c->IsDestroying()) out.push_back(t);
        }
        for (Transform* child : transform->Children()) {
            child->GetGameObject().CollectInChildren(out, includeInactive, memo);
        }
    }

    std::vector<std::unique_ptr<Component>> components;
    std::uint64_t componentsVersion = 1;
    Transform* transform = nullptr;
    std::string tag = "Untagged";
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    int sceneHandle = 0;
};

inline void SetActiveSelfQuietly(GameObject& object, bool value) { object.activeSelf = value; }

// Component lookups forward to the object.
template <class T>
T* Component::GetComponent() const {
    return gameObject->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject->GetComponentInParent<T>(includeInactive);
}

}  // namespace engine
