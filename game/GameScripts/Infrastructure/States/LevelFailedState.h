#pragma once
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"
#include "game/GameScripts/Infrastructure/States/IState.h"

class GameStateMachine;

// Reached from the debug menu: the game-over window's next button leads back to play.
class LevelFailedState : public IState {
public:
    void Enter() override;
    void Exit() override {}

private:
    INJECTION_ACCESS
    void Construct(GameStateMachine* machine) { gameStateMachine = machine; }

    GameStateMachine* gameStateMachine = nullptr;
};
