#pragma once
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"
#include "game/GameScripts/Infrastructure/States/IState.h"

class GameStateMachine;

// Reached from the debug menu: the completed window's reward claim leads to LevelLoadingState.
class LevelCompletedState : public IState {
public:
    void Enter() override;
    void Exit() override {}

private:
    INJECTION_ACCESS
    void Construct(GameStateMachine* machine) { gameStateMachine = machine; }

    GameStateMachine* gameStateMachine = nullptr;
};
