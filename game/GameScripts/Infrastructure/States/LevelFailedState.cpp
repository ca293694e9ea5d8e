/*
 * Takes control from the player, then ties the game-over window's next button to LevelLoopState,
 * whose Enter gives control back. The connection lasts until Exit.
 */
#include "game/GameScripts/Infrastructure/States/LevelFailedState.h"

#include "game/GameScripts/Infrastructure/States/GameStateMachine.h"
#include "game/GameScripts/Services/PlayerController/IPlayerController.h"
#include "game/GameScripts/Infrastructure/States/LevelLoopState.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"
#include "game/GameScripts/UI/UI.h"
#include "game/GameScripts/UI/Windows/GameOverWindow.h"

void LevelFailedState::Enter() {
    RequireService(playerController).Disable();
    ::UI* root = RequireService(uiFactory).UI();
    ::GameOverWindow* window = root ? root->GameOverWindow() : nullptr;
    if (!window) return;
    // The callback keeps its own Ref rather than this, and tests it when the click comes, not when
    // it connects.
    engine::Ref<GameStateMachine> machine = gameStateMachine;
    next = window->OnNextButtonClicked.Connect([machine] {
        if (machine) machine->Enter<LevelLoopState>();
    });
}

void LevelFailedState::Exit() { next = {}; }

REGISTER_INJECTION(LevelFailedState, void)
