/*
 * Declares the service that tells which scene is active and loads another, with one callback for
 * progress and one for the end.
 */
#pragma once
#include <functional>
#include <string>

#include "game/GameScripts/Infrastructure/Services/IService.h"

namespace engine {
class Scene;
}

class ISceneLoader : public IService {
public:
    using ProgressCallback = std::function<void(float)>;
    using DoneCallback = std::function<void()>;

    virtual bool IsInitialSceneLoaded() = 0;
    virtual bool IsMainSceneLoaded() = 0;
    virtual engine::Scene& GetActiveScene() = 0;
    /* SceneLoader accepts empty callbacks, and calls done without any progress when the named
       scene is already active. */
    virtual void LoadSceneAsync(const std::string& name, ProgressCallback progress, DoneCallback done) = 0;
    virtual void LoadInitialSceneAsync(ProgressCallback progress, DoneCallback done) = 0;
    virtual void LoadMainSceneAsync(ProgressCallback progress, DoneCallback done) = 0;
};
