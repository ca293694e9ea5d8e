#include "game/GameScripts/Infrastructure/States/LevelCompletedState.h"

#include "game/GameScripts/Infrastructure/States/GameStateMachine.h"
#include "game/GameScripts/Services/PlayerController/IPlayerController.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"

void LevelCompletedState::Enter() {
    // The completed window's reward is subscribed to and the window opened first (completed window: not built).
    RequireService(playerController).Disable();
}

REGISTER_INJECTION(LevelCompletedState, void)
