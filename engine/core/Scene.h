#pragma once
// A scene: a named document of root objects in order. One scene of survivors holds the objects kept across
// scene loads.
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    Scene(int handle, std::string name) : handle(handle), name(std::move(name)) {}
    int Handle() const { return handle; }
    const std::string& Name() const { return name; }
    bool IsLoaded() const { return loaded; }
    // The root objects in their order.
    const std::vector<GameObject*>& GetRootGameObjects() const { return roots; }
    int RootCount() const { return static_cast<int>(roots.size()); }

private:
    friend class World;
    friend class SceneRegistry;
    friend class Transform;
    friend class GameObject;
    int handle;
    std::string name;
    bool loaded = true;
    std::vector<GameObject*> roots;
};

}  // namespace engine
