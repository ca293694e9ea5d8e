#include "game/GameScripts/Infrastructure/States/LevelLoadingState.h"

#include "engine/events/Log.h"
#include "game/GameScripts/Infrastructure/States/GameStateMachine.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"

void LevelLoadingState::Enter() {
    // Subscribes to the levels generator and opens the level-loading window (neither is part of the game yet),
    // then carries out the action.
    switch (currentAction) {
        case Action::SpawnNextLevel:
        case Action::RespawnCurrentLevel:
            engine::Log::Warning("LevelLoadingState: the levels generator is not part of the game yet.");
            break;
        default: engine::Log::Error("Action needs to be set before entering LevelLoadingState."); break;
    }
}

REGISTER_INJECTION(LevelLoadingState, void)
