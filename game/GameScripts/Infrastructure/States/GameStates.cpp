#include "game/GameScripts/Infrastructure/States/GameStates.h"

#include "game/GameScripts/Infrastructure/States/GameStateMachine.h"

void AddGameStates(GameStateMachine& machine) {
    machine.AddState<BootstrapState>();
    machine.AddState<InitializationState>();
}
