#pragma once
#include "engine/core/Ref.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"
#include "game/GameScripts/Infrastructure/States/IState.h"

class GameStateMachine;
class IGameFactory;
class IPlayerController;
class IUIFactory;

// The endless play state.
class LevelLoopState : public IState {
public:
    void Enter() override;
    void Exit() override {}

private:
    INJECTION_ACCESS
    // Then ITutorialsManager and IMissionsManager, as they join the game.
    void Construct(engine::Ref<GameStateMachine> machine, engine::Ref<IUIFactory> ui,
                   engine::Ref<IPlayerController> control, IGameFactory* factory) {
        gameStateMachine = machine;
        uiFactory = ui;
        playerController = control;
        gameFactory = factory;
    }

    engine::Ref<GameStateMachine> gameStateMachine;
    engine::Ref<IUIFactory> uiFactory;
    engine::Ref<IPlayerController> playerController;
    IGameFactory* gameFactory = nullptr;
};
