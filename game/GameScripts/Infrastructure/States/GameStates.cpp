#include "game/GameScripts/Infrastructure/States/GameStates.h"

#include "game/GameScripts/Infrastructure/States/GameStateMachine.h"

// The intro, the level completed, failed and loading states join when the map, the windows and the levels
// generator they drive are part of the game.
void AddGameStates(GameStateMachine& machine) {
    machine.AddState<BootstrapState>();
    machine.AddState<InitializationState>();
    machine.AddState<LevelLoopState>();
}
