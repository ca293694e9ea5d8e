/*
 * Spawns or respawns a level behind the loading window and moves on to LevelLoopState when the
 * generator reports it. Enter subscribes, shows the window if there is one and runs the chosen
 * action; Exit takes the subscription back.
 */
#include "game/GameScripts/Infrastructure/States/LevelLoadingState.h"

#include "engine/events/Log.h"
#include "game/GameScripts/Infrastructure/States/GameStateMachine.h"
#include "game/GameScripts/Infrastructure/States/LevelLoopState.h"
#include "game/GameScripts/Services/LevelsGenerator/ILevelsGenerator.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"
#include "game/GameScripts/UI/UI.h"
#include "game/GameScripts/UI/Windows/LevelLoadingWindow.h"

void LevelLoadingState::Enter() {
    ILevelsGenerator& levels = RequireService(levelsGenerator);
    // Subscribed ahead of the spawn calls below, so a level reported from within them is not
    // missed. The test on the token prevents a second subscription while one is held.
    if (!levelSpawned) levelSpawned = levels.OnLevelSpawned().Subscribe([this](Level* level) { OnLevelSpawned(level); });
    if (::UI* root = RequireService(uiFactory).UI(); root && root->LevelLoadingWindow()) {
        root->LevelLoadingWindow()->OpenAnimated();
    }
    switch (currentAction) {
        case Action::SpawnNextLevel:
            levels.SpawnNextLevel();
            levels.IncrementCurrentLevelNumber();
            break;
        case Action::RespawnCurrentLevel: levels.RespawnCurrentLevel(); break;
        // None lands here: nothing is spawned by this state, so it requests no level that would
        // lead on to play.
        default: engine::Log::Error("Action needs to be set before entering LevelLoadingState."); break;
    }
}

void LevelLoadingState::Exit() {
    if (!levelSpawned) return;
    // A generator that is gone took its listeners with it.
    if (ILevelsGenerator* levels = levelsGenerator.Get()) levels->OnLevelSpawned().Unsubscribe(levelSpawned);
    // An empty token lets the next Enter subscribe again.
    levelSpawned = {};
}

void LevelLoadingState::OnLevelSpawned(Level*) { RequireService(gameStateMachine).Enter<LevelLoopState>(); }

REGISTER_INJECTION(LevelLoadingState, void)
