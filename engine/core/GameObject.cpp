/*
 * Holds the non-template part of a game object: activation, component attachment, searches through
 * the loaded scenes and field visiting. Activation and attachment change the object's own fields
 * first and then tell the World, so whatever follows from the change sees the new state. The
 * searches gather the scene roots and walk them through one shared depth-first helper. The
 * transform member and component slot 0 name the same component, and Attach keeps them in step
 * when it swaps the transform.
 */
#include "engine/core/GameObject.h"

#include "engine/core/TypeName.h"
#include "engine/core/World.h"
#include "engine/data/FieldVisitor.h"
#include "engine/events/Exceptions.h"
#include "engine/events/Log.h"

namespace engine {

GameObject::GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return World::Get().CreateObject(std::move(name), parent, nullptr);
}

void GameObject::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    World::Get().OnActiveSelfChanged(*this);
}

Scene* GameObject::GetScene() const { return sceneHandle == 0 ? nullptr : World::Get().FindScene(sceneHandle); }

// The transform is null until the lifecycle has attached the first one, so an object still being
// made reports no parent.
GameObject* GameObject::Parent() const {
    Transform* p = transform ? transform->Parent() : nullptr;
    return p ? &p->GetGameObject() : nullptr;
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    ++componentsVersion;
    // The first Transform of a new object skips this branch because the member is still null; it
    // is appended below and so lands in slot 0.
    if (auto* t = dynamic_cast<Transform*>(raw); t && transform) {
        // A Transform subclass (for example a UI rect) takes the place of the plain Transform the object was
        // made with. Any other replacement would free a transform that callers already hold as their own.
        if (typeid(*transform) != typeid(Transform) || typeid(*t) == typeid(Transform)) {
            throw InvalidOperationException("Cannot add a " + TypeNameOf(typeid(*t)) + " to '" + Name() +
                                            "': it already has its transform, a " +
                                            TypeNameOf(typeid(*transform)));
        }
        raw->gameObject = this;
        t->TakePlaceOf(*transform);
        // Refs to the old transform must turn null before the next line frees it.
        transform->Life()->object = nullptr;
        components[0] = std::move(component);
        transform = t;
        return raw;
    }
    raw->gameObject = this;
    components.push_back(std::move(component));
    World::Get().OnComponentAttached(*raw);
    return raw;
}

std::vector<GameObject*> GameObject::AllSceneRoots() {
    std::vector<GameObject*> roots;
    for (Scene* scene : World::Get().LoadedScenes()) {
        roots.insert(roots.end(), scene->GetRootGameObjects().begin(), scene->GetRootGameObjects().end());
    }
    return roots;
}

namespace {

// The active objects of the loaded scenes, depth first, until the visitor returns true.
template <class Visitor>
GameObject* FirstActiveWhere(const std::vector<GameObject*>& roots, Visitor&& stop) {
    for (GameObject* root : roots) {
        std::vector<Transform*> stack{&root->GetTransform()};
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            GameObject& o = t->GetGameObject();
            // Skipping an inactive object skips its descendants too, since its children are not
            // pushed.
            if (!o.ActiveInHierarchy()) continue;
            if (stop(o)) return &o;
            // Pushed in reverse so that the first child is popped first: children A, B go on as B,
            // A.
            for (auto it = t->Children().rbegin(); it != t->Children().rend(); ++it) stack.push_back(*it);
        }
    }
    return nullptr;
}

}  // namespace

GameObject* GameObject::Find(std::string_view name) {
    return FirstActiveWhere(AllSceneRoots(), [&](GameObject& o) { return o.Name() == name; });
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    FirstActiveWhere(AllSceneRoots(), [&](GameObject& o) {
        if (o.CompareTag(tag)) out.push_back(&o);
        // Returning false keeps the walk going through all active objects.
        return false;
    });
    return out;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    return FirstActiveWhere(AllSceneRoots(), [&](GameObject& o) { return o.CompareTag(tag); });
}

void GameObject::VisitFields(FieldVisitor& v) {
    std::string n = Name();
    Field(v, "name", n);
    if (v.IsReading()) SetName(n);
    Field(v, "tag", tag);
    Field(v, "layer", layer);
    // Passed as the bare flag, not through SetActive, so visiting it starts no activation.
    Field(v, "active", activeSelf);
}

}  // namespace engine
