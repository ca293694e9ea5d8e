#pragma once
// Scene loading by name. The build's scene list comes from the content manifest; a load replaces the active
// scene (the scene of survivors stays), reports progress from 0 to 1 and is never done in the frame it starts.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "engine/routines/CompletionStep.h"

namespace engine {

class Scene;
class GameObject;

class SceneLoadOperation {
public:
    const std::string& SceneName() const { return sceneName; }
    float Progress() const;
    bool IsDone() const { return isDone; }
    // Refused (not in the build) or failed to build: it will never be done; the error is logged.
    bool IsFailed() const { return failed; }
    // Raised once, when the new scene is active and its objects have run their creation callbacks.
    Event<> Completed;

private:
    friend class SceneManager;
    friend class SceneLoading;
    std::string sceneName;
    bool isDone = false;
    bool failed = false;
    PendingCompletion completion;
};

class SceneManager {
public:
    // Builds the named scene's objects into the given scene, without activating them; raises on a bad document.
    using SceneBuilder = std::function<void(const std::string& name, Scene& into)>;

    static void SetBuildScenes(std::vector<std::string> names, SceneBuilder builder);
    static const std::vector<std::string>& BuildScenes();

    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name);
    static Scene& GetActiveScene();
    static Scene& SurvivorsScene();
    static Scene* GetSceneByName(const std::string& name);
    // Keeps the object's root, with its hierarchy, across scene loads.
    static void DontDestroyOnLoad(GameObject& object);

    // Tests: how many frames a load takes before its scene activates (at least 1).
    static void SetLoadFrames(int frames);
};

}  // namespace engine
