#include "game/GameScripts/Services/SceneLoader/SceneLoader.h"

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/events/Exceptions.h"
#include "game/GameScripts/Infrastructure/Common/GameKeys.h"
#include "game/GameScripts/Infrastructure/Services/ServicesInjector.h"
#include "game/GameScripts/Services/RoutineRunner/IRoutineRunner.h"

bool SceneLoader::IsInitialSceneLoaded() { return GetActiveScene().Name() == GameKeys::InitialSceneName; }
bool SceneLoader::IsMainSceneLoaded() { return GetActiveScene().Name() == GameKeys::MainSceneName; }
engine::Scene& SceneLoader::GetActiveScene() { return engine::SceneManager::GetActiveScene(); }

void SceneLoader::LoadSceneAsync(const std::string& name, ProgressCallback progress, DoneCallback done) {
    if (!routineRunner) throw engine::NullReferenceException("SceneLoader has no routine runner.");
    routineRunner->StartRoutine(LoadScene(name, std::move(progress), std::move(done)));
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
    // Progress is reported from the frame after the start on, once a frame, before each test.
    while (!operation->IsDone()) {
        co_await engine::NextFrame{};
        if (progress) progress(operation->Progress());
    }
    if (engine::Scene* scene = engine::SceneManager::GetSceneByName(name)) {
        auto roots = scene->GetRootGameObjects();
        for (engine::GameObject* root : roots) {
            engine::Ref<engine::GameObject> guard(root);
            if (guard) ServicesInjector::Inject(root, InjectionMethod::ObjectHierarchy);
        }
    }
    if (done) done();
}

REGISTER_INJECTION(SceneLoader, void)
