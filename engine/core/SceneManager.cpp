/*
 * Turns a request for a named scene into an operation that completes some frames later.
 * SetBuildScenes has to supply the names and the builder first, or the request is refused. When
 * the wait ends, SceneLoading::Activate builds the new scene, swaps it with the active one,
 * activates its roots and reports completion.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/events/Exceptions.h"
#include "engine/events/Log.h"

namespace engine {
namespace {

struct BuildList {
    std::vector<std::string> names;
    SceneManager::SceneBuilder builder;
    int loadFrames = 1;
};

BuildList& Build() {
    static BuildList list;
    return list;
}

}  // namespace

// A scene load in flight waits in the world's completion step, in request order with the other loads.
class SceneLoading {
public:
    static void Activate(SceneLoadOperation& op) {
        World& world = World::Get();
        Scene& fresh = world.CreateScene(op.sceneName);
        try {
            // Building comes before the old scene is touched, so a builder that throws leaves the
            // active scene in place and only the fresh one is unloaded.
            Build().builder(op.sceneName, fresh);
        } catch (const std::exception& e) {
            LogException("loading scene '" + op.sceneName + "'", e);
            op.failed = true;
            world.UnloadScene(fresh);
            return;
        }
        Scene& old = world.ActiveScene();
        // The new scene becomes active before the old one goes, so the unload never has to pick or
        // create a substitute active scene.
        world.SetActiveScene(fresh);
        world.UnloadScene(old);
        // This is a copy, because callbacks run by the activation can add or re-parent roots and
        // so change the scene's own list.
        auto roots = fresh.GetRootGameObjects();
        for (GameObject* root : roots) {
            Ref<GameObject> guard(root);
            if (guard) world.ActivateNew(*root);
        }
        // Set before the event, so a Completed handler already sees IsDone and a progress of 1.
        op.isDone = true;
        CallGuarded("completion of loading scene '" + op.sceneName + "'", [&] { op.Completed.Raise(); });
    }
};

// The waiting frames take the progress up to 0.9; the activation takes it to 1.
float SceneLoadOperation::Progress() const { return isDone ? 1.0f : 0.9f * completion.Progress(); }

void SceneManager::SetBuildScenes(std::vector<std::string> names, SceneBuilder builder) {
    Build().names = std::move(names);
    Build().builder = std::move(builder);
}

const std::vector<std::string>& SceneManager::BuildScenes() { return Build().names; }

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<SceneLoadOperation>();
    op->sceneName = name;
    const auto& names = Build().names;
    if (!Build().builder || std::find(names.begin(), names.end(), name) == names.end()) {
        // The operation stays pending for ever, as the caller's done callback must never run.
        Log::Error("Scene '{}' couldn't be loaded because it is not in the build's scene list.", name);
        op->failed = true;
        return op;
    }
    // The callback shares ownership of the operation, which therefore stays valid until activation
    // even if the caller drops its pointer.
    op->completion = World::Get().CompleteAfter(Build().loadFrames, [op] { SceneLoading::Activate(*op); });
    return op;
}

Scene& SceneManager::GetActiveScene() { return World::Get().ActiveScene(); }
Scene& SceneManager::SurvivorsScene() { return World::Get().SurvivorsScene(); }
Scene* SceneManager::GetSceneByName(const std::string& name) { return World::Get().FindSceneByName(name); }
void SceneManager::DontDestroyOnLoad(GameObject& object) { World::Get().MoveToSurvivors(object); }
void SceneManager::SetLoadFrames(int frames) { Build().loadFrames = std::max(1, frames); }

}  // namespace engine
