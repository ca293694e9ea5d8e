#pragma once
#include "engine/core/Ref.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"
#include "game/GameScripts/Infrastructure/States/IState.h"

class GameStateMachine;
class IUIFactory;

// Reached from the debug menu: the game-over window's next button leads back to play.
class LevelFailedState : public IState {
public:
    void Enter() override;
    void Exit() override {}

private:
    INJECTION_ACCESS
    // Then IPlayerController, as it joins the game.
    void Construct(engine::Ref<GameStateMachine> machine, engine::Ref<IUIFactory> ui) {
        gameStateMachine = machine;
        uiFactory = ui;
    }

    engine::Ref<GameStateMachine> gameStateMachine;
    engine::Ref<IUIFactory> uiFactory;
};
