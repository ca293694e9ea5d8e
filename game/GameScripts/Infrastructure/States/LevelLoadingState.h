/*
 * Declares the state between two stretches of play that gets a level spawned. The caller picks an
 * Action first and enters the state after that; Enter carries the action out, and the generator's
 * event ends the wait.
 */
#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"
#include "game/GameScripts/Infrastructure/States/IState.h"

class GameStateMachine;
class ILevelsGenerator;
class IUIFactory;
class Level;

// Spawns the next level or respawns the current one, then play goes on once the level is there.
class LevelLoadingState : public IState {
public:
    enum class Action : std::int32_t { None = 0, SpawnNextLevel = 1, RespawnCurrentLevel = 2 };

    void Enter() override;
    void Exit() override;

    Action CurrentAction() const { return currentAction; }
    // Both setters do the same, and must run before Enter, which reads the action once.
    void SetCurrentAction(Action action) { currentAction = action; }
    void SetAction(Action action) { currentAction = action; }

private:
    INJECTION_ACCESS
    void Construct(engine::Ref<GameStateMachine> machine, engine::Ref<ILevelsGenerator> levels,
                   engine::Ref<IUIFactory> ui) {
        gameStateMachine = machine;
        levelsGenerator = levels;
        uiFactory = ui;
    }

    void OnLevelSpawned(Level* level);

    engine::Ref<GameStateMachine> gameStateMachine;
    engine::Ref<ILevelsGenerator> levelsGenerator;
    engine::Ref<IUIFactory> uiFactory;
    // Not reset on Exit: entering again without a new choice repeats the last action, for instance
    // a second RespawnCurrentLevel.
    Action currentAction = Action::None;
    engine::EventToken levelSpawned;
};
