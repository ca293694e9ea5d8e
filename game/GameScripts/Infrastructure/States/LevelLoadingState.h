#pragma once
#include <cstdint>

#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"
#include "game/GameScripts/Infrastructure/States/IState.h"

class GameStateMachine;

// Spawns the next level or respawns the current one, then play goes on.
class LevelLoadingState : public IState {
public:
    enum class Action : std::int32_t { None = 0, SpawnNextLevel = 1, RespawnCurrentLevel = 2 };

    void Enter() override;
    void Exit() override {}

    Action CurrentAction() const { return currentAction; }
    void SetCurrentAction(Action action) { currentAction = action; }
    void SetAction(Action action) { currentAction = action; }

private:
    INJECTION_ACCESS
    void Construct(GameStateMachine* machine) { gameStateMachine = machine; }

    GameStateMachine* gameStateMachine = nullptr;
    Action currentAction = Action::None;
};
