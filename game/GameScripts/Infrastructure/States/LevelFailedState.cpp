#include "game/GameScripts/Infrastructure/States/LevelFailedState.h"

#include "game/GameScripts/Infrastructure/States/GameStateMachine.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"

void LevelFailedState::Enter() {
    // Disables player control and listens to the game-over window's next button (the window and the player
    // controller are not part of the game yet).
}

REGISTER_INJECTION(LevelFailedState, void)
