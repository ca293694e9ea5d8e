/*
 * Takes the game from registered services to play. Enter does the blocking set-up in a fixed order
 * and then begins four asynchronous starts, whose callbacks all call TryToLoadMainScene. From
 * there the path is a chain of callbacks: the main scene loads, the game factory initialises, and
 * the last step connects the spy, quests, missions and map before it enters the intro or the level
 * loop. UI input stays off from Enter until Exit.
 */
#include "game/GameScripts/Infrastructure/States/InitializationState.h"

#include "engine/core/GameObject.h"
#include "engine/events/Log.h"
#include "game/GameScripts/Cameras/CameraAgent.h"
#include "game/GameScripts/Cameras/VirtualCamera.h"
#include "game/GameScripts/Characters/Core/Spy.h"
#include "game/GameScripts/Levels/Map.h"
#include "game/GameScripts/Quests/IQuestsManager.h"
#include "game/GameScripts/Services/AnalyticsManager/IAnalyticsManager.h"
#include "game/GameScripts/Services/GameFactory/IGameFactory.h"
#include "game/GameScripts/Services/MissionsManager/IMissionsManager.h"
#include "game/GameScripts/Services/SDKManager/ISDKManager.h"
#include "game/GameScripts/Infrastructure/Common/PlayerProgress.h"
#include "game/GameScripts/Services/CameraManager/ICameraManager.h"
#include "game/GameScripts/Services/LoadingCurtainManager/ILoadingCurtainManager.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Infrastructure/States/GameStateMachine.h"
#include "game/GameScripts/Infrastructure/States/IntroState.h"
#include "game/GameScripts/Infrastructure/States/LevelLoopState.h"
#include "game/GameScripts/PlayerUpgrades/PlayerUpgradesHelper.h"
#include "game/GameScripts/Services/ConfigsProvider/IConfigsProvider.h"
#include "game/GameScripts/Services/CurrencyManager/ICurrencyManager.h"
#include "game/GameScripts/Services/EffectsServices/IEffectsFactory.h"
#include "game/GameScripts/Services/GraphicsManager/IGraphicsManager.h"
#include "game/GameScripts/Services/InputController/IInputController.h"
#include "game/GameScripts/Services/PlayerController/IPlayerController.h"
#include "game/GameScripts/Services/PlayerProgressManager/IPlayerProgressManager.h"
#include "game/GameScripts/Services/SceneLoader/ISceneLoader.h"
#include "game/GameScripts/Services/TutorialManager/ITutorialsManager.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"

// Only stores what it is given; the first use is in Enter. Behaviour services arrive as Ref and
// plain ones as pointers, and a new dependency must follow the same split.
void InitializationState::Construct(engine::Ref<GameStateMachine> machine, ICameraManager* cameras,
                                    engine::Ref<IInputController> input, engine::Ref<IUIFactory> ui,
                                    engine::Ref<IPlayerController> control, engine::Ref<IEffectsFactory> effects,
                                    engine::Ref<ILoadingCurtainManager> curtain,
                                    IGraphicsManager* graphics, ISDKManager* sdk, ISceneLoader* loader,
                                    engine::Ref<ServicesLocator> locator, IConfigsProvider* configs,
                                    IGameFactory* factory, engine::Ref<ICurrencyManager> currencies,
                                    IPlayerProgressManager* progress, IQuestsManager* quests,
                                    ITutorialsManager* tutorials, IMissionsManager* missions,
                                    PlayerUpgradesHelper* upgrades, IAnalyticsManager* analytics) {
    gameStateMachine = machine;
    cameraManager = cameras;
    inputController = input;
    uiFactory = ui;
    playerController = control;
    effectsFactory = effects;
    loadingCurtainManager = curtain;
    graphicsManager = graphics;
    sdkManager = sdk;
    sceneLoader = loader;
    servicesLocator = locator;
    configsProvider = configs;
    gameFactory = factory;
    questsManager = quests;
    currencyManager = currencies;
    playerProgressManager = progress;
    tutorialsManager = tutorials;
    missionsManager = missions;
    upgradesHelper = upgrades;
    analyticsManager = analytics;
}

void InitializationState::Enter() {
    // The four starts take part in the join: the SDK, the UI root, the effects and analytics.
    startUpJoin.Reset([this] { LoadMainScene(); });
    // The checks read their service when they are called, so the four starts may finish in any
    // order. They are added before step 10 because a start may call back before its Initialize has
    // returned.
    startUpJoin.Add([this] { return RequireService(sdkManager).IsReady(); });
    // The UI counts as ready once its root exists.
    startUpJoin.Add([this] { return RequireService(uiFactory).UI() != nullptr; });
    startUpJoin.Add([this] { return RequireService(effectsFactory).IsReady(); });
    startUpJoin.Add([this] { return RequireService(analyticsManager).IsReady(); });
    // 1. the loading curtain at once
    if (loadingCurtainManager) loadingCurtainManager->Show();
    // 2. every config, blocking
    RequireService(configsProvider).LoadConfigsNow();
    // 3. the camera manager takes the main camera's agent
    engine::GameObject* mainCamera = engine::GameObject::FindWithTag("MainCamera");
    // A missing tagged object and one without a CameraAgent both end as null here. The error is
    // logged and start-up continues.
    CameraAgent* agent = mainCamera ? mainCamera->GetComponent<CameraAgent>() : nullptr;
    if (!agent) engine::Log::Error("InitializationState: no object tagged MainCamera carries a CameraAgent.");
    RequireService(cameraManager).Initialize(agent);
    // 4. currencies from the saved record, before the UI root and the city listen to them
    RequireService(currencyManager).Initialize();
    // 5. player control off
    RequireService(playerController).Disable();
    // 6. graphics
    RequireService(graphicsManager).SetQuality();
    // 7. tutorials
    RequireService(tutorialsManager).Initialize();
    // 8. the upgrades helper
    RequireService(upgradesHelper).Initialize();
    // 9. input, with the UI event system off: the UI takes no input during start-up
    RequireService(inputController).Initialize();
    // Exit switches it on again.
    RequireService(inputController).DisableEventSystem();
    // 10. the asynchronous starts, each with the same callback
    RequireService(effectsFactory).Initialize([this, machine = gameStateMachine] {
        // The machine owns this state, so once the machine is gone this object is gone too. The
        // callback therefore tests its own copy of the Ref before it touches any member; the later
        // callbacks in this class do the same.
        if (machine) TryToLoadMainScene();
    });
    RequireService(uiFactory).Initialize([this, machine = gameStateMachine] {
        if (machine) TryToLoadMainScene();
    });
    RequireService(sdkManager).Initialize([this, machine = gameStateMachine] {
        if (machine) TryToLoadMainScene();
    });
    RequireService(analyticsManager).Initialize([this, machine = gameStateMachine] {
        if (machine) TryToLoadMainScene();
    });
}

// The action given to the join in Enter.
void InitializationState::LoadMainScene() {
    RequireService(sceneLoader).LoadMainSceneAsync(nullptr, [this, machine = gameStateMachine] {
        if (machine) OnMainSceneLoaded();
    });
}

// The factory starts only once the main scene is loaded, and its callback leads to the step that
// reads the spy and the map from it.
void InitializationState::OnMainSceneLoaded() {
    RequireService(gameFactory).Initialize([this, machine = gameStateMachine] {
        if (machine) OnGameFactoryInitialized();
    });
}

// Entering the next state has to come last: it runs this state's Exit and the next state's Enter
// before it returns, so the next state finds the player, quests, missions and map already set up.
void InitializationState::OnGameFactoryInitialized() {
    IGameFactory& factory = RequireService(gameFactory);
    // 1. the spy to the player controller, and the player camera follows it
    RequireService(playerController).SetPlayerCharacter(factory.Spy());
    if (VirtualCamera* player = RequireService(cameraManager).GetVirtualCamera(VirtualCameraId::Player)) {
        // Without a spy the camera's target is set to null.
        player->SetTarget(factory.Spy() ? &factory.Spy()->GetGameObject().GetTransform() : nullptr);
    } else {
        engine::Log::Error("InitializationState: there is no Player virtual camera to follow the spy.");
    }
    // 2. the quests start from their saved states
    RequireService(questsManager).Initialize();
    // 3. missions
    RequireService(missionsManager).Initialize();
    // 4. the regions and gates take their saved states
    if (::Map* map = factory.Map()) map->Initialize();
    // 5. a first run plays the intro, which hides the curtain itself
    if (!RequireService(playerProgressManager).PlayerProgress().IsIntroPlayed) {
        // Without the return below, the curtain would be hidden here and the machine would go
        // straight on from the intro to LevelLoopState.
        RequireService(gameStateMachine).Enter<IntroState>();
        return;
    }
    if (loadingCurtainManager) loadingCurtainManager->Hide();
    RequireService(gameStateMachine).Enter<LevelLoopState>();
}

// EnterState calls this before it changes the current state, so an exception here would stop the
// switch and leave the machine in this state. UI input is back on before the next state's Enter
// runs.
void InitializationState::Exit() {
    // Leaving must not fail: a missing controller was logged when the services were registered.
    if (inputController) inputController->EnableEventSystem();
}

REGISTER_INJECTION(InitializationState, void)
