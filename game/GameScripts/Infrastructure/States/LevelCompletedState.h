#pragma once
#include "engine/core/Ref.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"
#include "game/GameScripts/Infrastructure/States/IState.h"

class GameStateMachine;
class IPlayerController;
class IUIFactory;

// Reached from the debug menu: the completed window's reward claim leads to LevelLoadingState.
class LevelCompletedState : public IState {
public:
    void Enter() override;
    void Exit() override {}

private:
    INJECTION_ACCESS
    // Then ICurrencyManager, with the completed window whose reward it claims.
    void Construct(engine::Ref<GameStateMachine> machine, engine::Ref<IUIFactory> ui,
                   engine::Ref<IPlayerController> control) {
        gameStateMachine = machine;
        uiFactory = ui;
        playerController = control;
    }

    engine::Ref<GameStateMachine> gameStateMachine;
    engine::Ref<IUIFactory> uiFactory;
    engine::Ref<IPlayerController> playerController;
};
