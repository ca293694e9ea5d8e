#include "game/GameScripts/Infrastructure/States/LevelLoadingState.h"

#include "engine/events/Log.h"
#include "game/GameScripts/Infrastructure/States/GameStateMachine.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"
#include "game/GameScripts/UI/UI.h"
#include "game/GameScripts/UI/Windows/LevelLoadingWindow.h"

void LevelLoadingState::Enter() {
    // Subscribes to the levels generator (not part of the game yet) and opens the level-loading window, then
    // carries out the action.
    if (::UI* root = RequireService(uiFactory).UI(); root && root->LevelLoadingWindow()) {
        root->LevelLoadingWindow()->OpenAnimated();
    }
    switch (currentAction) {
        case Action::SpawnNextLevel:
        case Action::RespawnCurrentLevel:
            engine::Log::Warning("LevelLoadingState: the levels generator is not part of the game yet.");
            break;
        default: engine::Log::Error("Action needs to be set before entering LevelLoadingState."); break;
    }
}

REGISTER_INJECTION(LevelLoadingState, void)
