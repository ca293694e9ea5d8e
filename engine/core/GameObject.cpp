#include "engine/core/GameObject.h"

#include "engine/core/World.h"
#include "engine/data/FieldVisitor.h"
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

GameObject* GameObject::Parent() const {
    Transform* p = transform ? transform->Parent() : nullptr;
    return p ? &p->GetGameObject() : nullptr;
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject = this;
    if (auto* t = dynamic_cast<Transform*>(raw); t && transform) {
        // A Transform subclass (for example a UI rect) takes the place of the plain Transform.
        t->TakePlaceOf(*transform);
        transform->Life()->object = nullptr;
        components[0] = std::move(component);
        transform = t;
        return raw;
    }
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

GameObject* GameObject::Find(std::string_view name) {
    for (GameObject* root : AllSceneRoots()) {
        std::vector<Transform*> stack{&root->GetTransform()};
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            GameObject& o = t->GetGameObject();
            if (!o.ActiveInHierarchy()) continue;
            if (o.Name() == name) return &o;
            for (auto it = t->Children().rbegin(); it != t->Children().rend(); ++it) stack.push_back(*it);
        }
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (GameObject* root : AllSceneRoots()) {
        std::vector<Transform*> stack{&root->GetTransform()};
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            GameObject& o = t->GetGameObject();
            if (!o.ActiveInHierarchy()) continue;
            if (o.CompareTag(tag)) out.push_back(&o);
            for (auto it = t->Children().rbegin(); it != t->Children().rend(); ++it) stack.push_back(*it);
        }
    }
    return out;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

void GameObject::VisitFields(FieldVisitor& v) {
    std::string n = Name();
    Field(v, "name", n);
    if (v.IsReading()) SetName(n);
    Field(v, "tag", tag);
    Field(v, "layer", layer);
    Field(v, "active", activeSelf);
}

}  // namespace engine
