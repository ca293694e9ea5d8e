#include "game/GameScripts/Infrastructure/States/LevelFailedState.h"

#include "game/GameScripts/Infrastructure/States/GameStateMachine.h"
#include "game/GameScripts/Services/PlayerController/IPlayerController.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"

void LevelFailedState::Enter() {
    RequireService(playerController).Disable();
    // Then the game-over window's next button is listened to (game-over window: not built).
}

REGISTER_INJECTION(LevelFailedState, void)
