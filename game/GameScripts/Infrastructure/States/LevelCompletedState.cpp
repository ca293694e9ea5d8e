/*
 * Shows the completed window, takes control from the player and waits for the reward to be
 * claimed. The claim runs OnRewardReceived, which first tells LevelLoadingState what to do and
 * then enters it.
 */
#include "game/GameScripts/Infrastructure/States/LevelCompletedState.h"

#include "game/GameScripts/Infrastructure/States/GameStateMachine.h"
#include "game/GameScripts/Infrastructure/States/LevelLoadingState.h"
#include "game/GameScripts/Services/CurrencyManager/ICurrencyManager.h"
#include "game/GameScripts/Services/PlayerController/IPlayerController.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"
#include "game/GameScripts/UI/UI.h"
#include "game/GameScripts/UI/Windows/CompletedWindow.h"

void LevelCompletedState::Enter() {
    ::UI* root = RequireService(uiFactory).UI();
    if (::CompletedWindow* window = root ? root->CompletedWindow() : nullptr) {
        // Connected before the window opens, so a claim raised while it opens is heard too.
        rewardReceived = window->OnRewardReceived.Connect([this] { OnRewardReceived(); });
        window->OpenAnimated();
    }
    RequireService(playerController).Disable();
}

void LevelCompletedState::OnRewardReceived() {
    GameStateMachine& machine = RequireService(gameStateMachine);
    // The action must be set before the state is entered: LevelLoadingState::Enter switches on it
    // and spawns nothing for None.
    if (auto* loading = machine.GetState<LevelLoadingState>()) {
        loading->SetCurrentAction(LevelLoadingState::Action::SpawnNextLevel);
    }
    machine.Enter<LevelLoadingState>();
}

REGISTER_INJECTION(LevelCompletedState, void)
