/*
 * Declares the state that waits at the game-over window for the next button. Enter makes the
 * connection held in next and Exit drops it, so a click after the state is left does nothing here.
 */
#pragma once
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"
#include "game/GameScripts/Infrastructure/States/IState.h"

class GameStateMachine;
class IPlayerController;
class IUIFactory;

// Reached from the debug menu: the game-over window's next button leads back to play.
class LevelFailedState : public IState {
public:
    void Enter() override;
    void Exit() override;

private:
    INJECTION_ACCESS
    void Construct(engine::Ref<GameStateMachine> machine, engine::Ref<IUIFactory> ui,
                   engine::Ref<IPlayerController> control) {
        gameStateMachine = machine;
        uiFactory = ui;
        playerController = control;
    }

    engine::Ref<GameStateMachine> gameStateMachine;
    engine::Ref<IUIFactory> uiFactory;
    engine::Ref<IPlayerController> playerController;
    // Replaced on each Enter that finds the window, so one click is answered once however often
    // the state was entered.
    engine::ScopedConnection next;
};
