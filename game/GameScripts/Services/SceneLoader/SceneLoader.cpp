#include "game/GameScripts/Services/SceneLoader/SceneLoader.h"

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/events/Exceptions.h"
#include "engine/events/Log.h"
#include "game/GameScripts/Infrastructure/Common/GameKeys.h"
#include "game/GameScripts/Infrastructure/Services/ServicesInjector.h"
#include "game/GameScripts/Services/RoutineRunner/IRoutineRunner.h"

bool SceneLoader::IsInitialSceneLoaded() { return GetActiveScene().Name() == GameKeys::InitialSceneName; }
bool SceneLoader::IsMainSceneLoaded() { return GetActiveScene().Name() == GameKeys::MainSceneName; }
engine::Scene& SceneLoader::GetActiveScene() { return engine::SceneManager::GetActiveScene(); }

void SceneLoader::LoadSceneAsync(const std::string& name, ProgressCallback progress, DoneCallback done) {
    RequireService(routineRunner).StartRoutine(LoadScene(name, std::move(progress), std::move(done)));
}

void SceneLoader::LoadInitialSceneAsync(ProgressCallback progress, DoneCallback done) {
    LoadSceneAsync(GameKeys::InitialSceneName, std::move(progress), [done = std::move(done)] {
        if (done) done();
    });
}

void SceneLoader::LoadMainSceneAsync(ProgressCallback progress, DoneCallback done) {
    LoadSceneAsync(GameKeys::MainSceneName, std::move(progress), [done = std::move(done)] {
        if (done) done();
    });
}

// Parameters are copied into the routine's frame, so nothing here refers back to the caller.
engine::Routine SceneLoader::LoadScene(std::string name, ProgressCallback progress, DoneCallback done) {
    if (engine::SceneManager::GetActiveScene().Name() == name) {
        if (done) done();
        co_return;
    }
    auto operation = engine::SceneManager::LoadSceneAsync(name);
    // Injected as soon as the scene is active, before any of its behaviours starts: a behaviour that uses its
    // services at its first frame (a virtual camera registering itself) must already have them.
    operation->Completed.Subscribe([name] {
        engine::Scene* scene = engine::SceneManager::GetSceneByName(name);
        if (!scene) return;
        auto roots = scene->GetRootGameObjects();
        for (engine::GameObject* root : roots) {
            engine::Ref<engine::GameObject> guard(root);
            if (guard) ServicesInjector::Inject(root, InjectionMethod::ObjectHierarchy);
        }
    });
    // Progress is reported from the frame after the start on, once a frame, before each test. A load that is
    // refused or fails to build (the engine logs why) is never done: the routine ends and calls neither callback.
    while (!operation->IsDone()) {
        if (operation->IsFailed()) co_return;
        co_await engine::NextFrame{};
        if (operation->IsFailed()) co_return;
        if (progress) progress(operation->Progress());
    }
    if (done) done();
}

REGISTER_INJECTION(SceneLoader, void)
