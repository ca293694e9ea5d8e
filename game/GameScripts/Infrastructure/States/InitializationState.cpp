#include "game/GameScripts/Infrastructure/States/InitializationState.h"

#include "engine/events/Log.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Infrastructure/States/GameStateMachine.h"
#include "game/GameScripts/Infrastructure/States/LevelLoopState.h"
#include "game/GameScripts/PlayerUpgrades/PlayerUpgradesHelper.h"
#include "game/GameScripts/Services/ConfigsProvider/IConfigsProvider.h"
#include "game/GameScripts/Services/GraphicsManager/IGraphicsManager.h"
#include "game/GameScripts/Services/SceneLoader/ISceneLoader.h"

void InitializationState::Construct(GameStateMachine* machine, IGraphicsManager* graphics, ISceneLoader* loader,
                                    ServicesLocator* locator, IConfigsProvider* configs,
                                    PlayerUpgradesHelper* upgrades) {
    gameStateMachine = machine;
    graphicsManager = graphics;
    sceneLoader = loader;
    servicesLocator = locator;
    configsProvider = configs;
    upgradesHelper = upgrades;
}

void InitializationState::Enter() {
    mainSceneRequested = false;
    // 1. the loading curtain at once                      (loading curtain: not built)
    // 2. every config, blocking
    configsProvider->LoadConfigsNow();
    // 3. the camera manager takes the main camera's agent (cameras: not built)
    // 4. currencies from the saved record                 (currencies: not built)
    // 5. player control off                               (player controller: not built)
    // 6. graphics
    graphicsManager->SetQuality();
    // 7. tutorials                                        (tutorials: not built)
    // 8. the upgrades helper
    upgradesHelper->Initialize();
    // 9. input, with the UI event system off              (input controller: not built)
    // 10. the asynchronous starts (effects, UI factory, publisher SDK, analytics: none built yet); the join
    //     below then has nothing to wait for.
    TryToLoadMainScene();
}

void InitializationState::TryToLoadMainScene() {
    if (mainSceneRequested) return;
    mainSceneRequested = true;
    engine::Ref<GameStateMachine> machine(gameStateMachine);
    sceneLoader->LoadMainSceneAsync(nullptr, [this, machine] {
        if (machine) OnMainSceneLoaded();
    });
}

void InitializationState::OnMainSceneLoaded() {
    // The game factory clones the city and the spy here (game factory: not built).
    OnGameFactoryInitialized();
}

void InitializationState::OnGameFactoryInitialized() {
    // 1-4. the spy to the player controller and the player camera, quests, missions, the map: not built.
    engine::Log::Info("The intro is skipped: the city's map is not part of the game yet.");
    gameStateMachine->Enter<LevelLoopState>();
}

void InitializationState::Exit() {
    // The UI event system is switched on again here (input controller: not built).
}

REGISTER_INJECTION(InitializationState, void)
