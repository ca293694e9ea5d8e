#pragma once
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
    void Construct(GameStateMachine* machine, ISceneLoader* loader) {
        gameStateMachine = machine;
        sceneLoader = loader;
    }

    GameStateMachine* gameStateMachine = nullptr;
    ISceneLoader* sceneLoader = nullptr;
};
