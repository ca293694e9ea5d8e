/*
 * Declares a state that receives the machine and the scene loader by injection.
 */
#pragma once
#include "engine/core/Ref.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"
#include "game/GameScripts/Infrastructure/States/IState.h"

class GameStateMachine;
class ISceneLoader;

// Loads the scene "Initial", then initialisation begins.
class BootstrapState : public IState {
public:
    void Enter() override;
    void Exit() override {}

private:
    INJECTION_ACCESS
    void Construct(engine::Ref<GameStateMachine> machine, ISceneLoader* loader) {
        gameStateMachine = machine;
        sceneLoader = loader;
    }

    // A Ref, as the machine is a component that can be destroyed during the load; the locator owns
    // the loader.
    engine::Ref<GameStateMachine> gameStateMachine;
    ISceneLoader* sceneLoader = nullptr;
};
