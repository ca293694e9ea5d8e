/*
 * Declares the state that holds play at the completed window until the reward is claimed. Its one
 * connection to the window is made in Enter and released in Exit, so a claim can move the machine
 * on only while this state is active.
 */
#pragma once
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"
#include "game/GameScripts/Infrastructure/States/IState.h"

class GameStateMachine;
class ICurrencyManager;
class IPlayerController;
class IUIFactory;

// Reached from the debug menu: the completed window opens, and its reward claim leads to LevelLoadingState,
// which spawns the next level.
class LevelCompletedState : public IState {
public:
    void Enter() override;
    void Exit() override { rewardReceived = {}; }

private:
    INJECTION_ACCESS
    void Construct(engine::Ref<GameStateMachine> machine, engine::Ref<IUIFactory> ui,
                   engine::Ref<IPlayerController> control, engine::Ref<ICurrencyManager> currencies) {
        gameStateMachine = machine;
        uiFactory = ui;
        playerController = control;
        currencyManager = currencies;
    }

    void OnRewardReceived();

    engine::Ref<GameStateMachine> gameStateMachine;
    engine::Ref<IUIFactory> uiFactory;
    engine::Ref<IPlayerController> playerController;
    engine::Ref<ICurrencyManager> currencyManager;
    // The connected callback captures this, so the connection must not outlast the state object;
    // as a member it ends with it at the latest.
    engine::ScopedConnection rewardReceived;
};
