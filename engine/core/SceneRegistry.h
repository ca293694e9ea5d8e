#pragma once
// The world's scenes: the loaded scenes in load order, the active one, and the scene of survivors that holds
// the objects kept across scene loads. It keeps the roots' bookkeeping; destroying a scene's objects is the
// lifecycle's job (World::UnloadScene does both).
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Scene;

class SceneRegistry {
public:
    SceneRegistry();
    ~SceneRegistry();
    SceneRegistry(const SceneRegistry&) = delete;
    SceneRegistry& operator=(const SceneRegistry&) = delete;

    Scene& Create(std::string name);
    Scene* Find(int handle);
    Scene* FindByName(const std::string& name);
    Scene& Active();
    Scene& Survivors();
    bool IsSurvivors(const Scene& scene) const;
    // The scene of survivors never becomes the active scene.
    void SetActive(Scene& scene);
    // Forgets an unloaded scene; when it was the active one, the last other scene (or a new empty one) is.
    void Forget(Scene& scene);
    // Moves the object's root, with its hierarchy, to the scene of survivors.
    void MoveToSurvivors(GameObject& object);
    // Survivors first, then the other scenes in load order.
    std::vector<Scene*> Loaded();
    void Clear();

    // For the lifecycle: an object entering or leaving a scene's root list.
    void AddRoot(Scene& scene, GameObject& root);
    void RemoveRoot(GameObject& root);

private:
    std::vector<std::unique_ptr<Scene>> scenes;
    int nextHandle = 1;
    int survivorsHandle = 0;
    int activeHandle = 0;
};

}  // namespace engine
