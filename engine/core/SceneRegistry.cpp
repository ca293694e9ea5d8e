/*
 * Owns the scenes and tracks the active one and the survivors by integer handle rather than by
 * pointer. Objects carry their scene's handle too, so moving a hierarchy means rewriting the
 * handle on all its objects, while only the root appears in a scene's list. Outside Clear, the
 * registry keeps the survivors and one active scene available for Active and Survivors to
 * dereference.
 */
#include "engine/core/SceneRegistry.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {
SceneRegistry::SceneRegistry() {
    survivorsHandle = Create("DontDestroyOnLoad").Handle();
    activeHandle = Create("Untitled").Handle();
}

SceneRegistry::~SceneRegistry() = default;

Scene& SceneRegistry::Create(std::string name) {
    // Scenes are held by pointer, so references to them survive growth of the vector. Handles
    // count up and are not reused.
    scenes.push_back(std::make_unique<Scene>(nextHandle++, std::move(name)));
    return *scenes.back();
}

Scene* SceneRegistry::Find(int handle) {
    for (auto& s : scenes) {
        if (s->Handle() == handle) return s.get();
    }
    return nullptr;
}

Scene* SceneRegistry::FindByName(const std::string& name) {
    for (auto& s : scenes) {
        // Among scenes of the same name the earliest loaded wins; the survivors are not found by
        // name.
        if (s->Name() == name && s->Handle() != survivorsHandle) return s.get();
    }
    return nullptr;
}

Scene& SceneRegistry::Active() { return *Find(activeHandle); }
Scene& SceneRegistry::Survivors() { return *Find(survivorsHandle); }
bool SceneRegistry::IsSurvivors(const Scene& scene) const { return scene.Handle() == survivorsHandle; }

void SceneRegistry::SetActive(Scene& scene) {
    if (!IsSurvivors(scene)) activeHandle = scene.Handle();
}

void SceneRegistry::Forget(Scene& scene) {
    // The handle is copied first, because the erase frees the scene that the reference names.
    int handle = scene.Handle();
    std::erase_if(scenes, [handle](const auto& s) { return s->Handle() == handle; });
    if (activeHandle == handle) {
        Scene* next = nullptr;
        for (auto& s : scenes) {
            // There is no break, so the last match wins: with handles 1 (survivors), 3 and 5 left,
            // 5 becomes active.
            if (s->Handle() != survivorsHandle) next = s.get();
        }
        activeHandle = next ? next->Handle() : Create("Untitled").Handle();
    }
}

void SceneRegistry::MoveToSurvivors(GameObject& object) {
    if (object.IsAsset()) return;
    GameObject* root = &object.GetTransform().Root()->GetGameObject();
    if (root->sceneHandle == survivorsHandle) return;
    // RemoveRoot finds the old list through the root's sceneHandle, so it must run before the loop
    // below overwrites that handle.
    RemoveRoot(*root);
    Survivors().roots.push_back(root);
    std::vector<Transform*> stack{&root->GetTransform()};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        t->GetGameObject().sceneHandle = survivorsHandle;
        stack.insert(stack.end(), t->Children().begin(), t->Children().end());
    }
}

std::vector<Scene*> SceneRegistry::Loaded() {
    std::vector<Scene*> out;
    out.push_back(&Survivors());
    for (auto& s : scenes) {
        if (s->Handle() != survivorsHandle && s->loaded) out.push_back(s.get());
    }
    return out;
}

// Both handles now name no scene, so Active and Survivors must not be called afterwards.
void SceneRegistry::Clear() { scenes.clear(); }

void SceneRegistry::AddRoot(Scene& scene, GameObject& root) {
    root.sceneHandle = scene.Handle();
    scene.roots.push_back(&root);
}

void SceneRegistry::RemoveRoot(GameObject& root) {
    if (Scene* scene = Find(root.sceneHandle)) std::erase(scene->roots, &root);
}

}  // namespace engine
