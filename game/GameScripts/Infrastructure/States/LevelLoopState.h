/*
 * Declares the state in which the game is played, entered from the intro, from level loading and
 * from the game-over window. Its work is done on entry, and it keeps no connection of its own.
 */
#pragma once
#include "engine/core/Ref.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"
#include "game/GameScripts/Infrastructure/States/IState.h"

class GameStateMachine;
class IGameFactory;
class IMissionsManager;
class IPlayerController;
class IUIFactory;

// The endless play state.
class LevelLoopState : public IState {
public:
    void Enter() override;
    // There is nothing to disconnect. HUD and control stay as they are, so a state that wants
    // control off, such as LevelFailedState, turns it off itself.
    void Exit() override {}

private:
    INJECTION_ACCESS
    // ITutorialsManager joins before the missions, with the tutorials.
    void Construct(engine::Ref<GameStateMachine> machine, engine::Ref<IUIFactory> ui,
                   engine::Ref<IPlayerController> control, IGameFactory* factory, IMissionsManager* missions) {
        gameStateMachine = machine;
        uiFactory = ui;
        playerController = control;
        gameFactory = factory;
        missionsManager = missions;
    }

    engine::Ref<GameStateMachine> gameStateMachine;
    engine::Ref<IUIFactory> uiFactory;
    engine::Ref<IPlayerController> playerController;
    IGameFactory* gameFactory = nullptr;
    IMissionsManager* missionsManager = nullptr;
};
