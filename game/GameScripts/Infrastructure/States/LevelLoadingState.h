#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"
#include "game/GameScripts/Infrastructure/States/IState.h"

class GameStateMachine;
class IUIFactory;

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
    // ILevelsGenerator joins between the two, with the levels generator.
    void Construct(engine::Ref<GameStateMachine> machine, engine::Ref<IUIFactory> ui) {
        gameStateMachine = machine;
        uiFactory = ui;
    }

    engine::Ref<GameStateMachine> gameStateMachine;
    engine::Ref<IUIFactory> uiFactory;
    Action currentAction = Action::None;
};
