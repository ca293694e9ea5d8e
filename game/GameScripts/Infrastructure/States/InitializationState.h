#pragma once
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"
#include "game/GameScripts/Infrastructure/States/IState.h"

class GameStateMachine;

// Start-up after the scene "Initial": configs, cameras, currencies, input and the asynchronous starts, then
// the scene "Main" and the play state.
class InitializationState : public IState {
public:
    void Enter() override;
    void Exit() override;

private:
    INJECTION_ACCESS
    void Construct(GameStateMachine* machine) { gameStateMachine = machine; }

    GameStateMachine* gameStateMachine = nullptr;
};
