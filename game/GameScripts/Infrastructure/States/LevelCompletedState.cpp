#include "game/GameScripts/Infrastructure/States/LevelCompletedState.h"

#include "game/GameScripts/Infrastructure/States/GameStateMachine.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"

void LevelCompletedState::Enter() {
    // Subscribes to the completed window's reward, opens it and disables player control (the completed
    // window and the player controller are not part of the game yet).
}

REGISTER_INJECTION(LevelCompletedState, void)
