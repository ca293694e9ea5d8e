/*
 * Starts loading the initial scene and moves the machine on to InitializationState when the load
 * reports back.
 */
#include "game/GameScripts/Infrastructure/States/BootstrapState.h"

#include "engine/core/Ref.h"

#include "game/GameScripts/Infrastructure/States/GameStateMachine.h"
#include "game/GameScripts/Infrastructure/States/InitializationState.h"
#include "game/GameScripts/Services/SceneLoader/ISceneLoader.h"

void BootstrapState::Enter() {
    RequireService(sceneLoader).LoadInitialSceneAsync(nullptr, [machine = gameStateMachine] {
        // The machine may be gone by then.
        if (machine) machine->Enter<InitializationState>();
    });
}

REGISTER_INJECTION(BootstrapState, void)
