/*
 * Creates the states and gives them to the machine, which injects each one as it is added, so the
 * locator must be ready first.
 */
#include "game/GameScripts/Infrastructure/States/GameStates.h"

#include "game/GameScripts/Infrastructure/States/GameStateMachine.h"

void AddGameStates(GameStateMachine& machine) {
    machine.AddState<BootstrapState>();
    machine.AddState<InitializationState>();
    machine.AddState<IntroState>();
    machine.AddState<LevelLoopState>();
    machine.AddState<LevelCompletedState>();
    machine.AddState<LevelFailedState>();
    machine.AddState<LevelLoadingState>();
}
