#pragma once
#include "engine/core/Ref.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"
#include "game/GameScripts/Infrastructure/States/IState.h"
#include "game/GameScripts/Infrastructure/States/ReadinessJoin.h"

class GameStateMachine;
class IAnalyticsManager;
class IMissionsManager;
class ISDKManager;
class ICurrencyManager;
class ICameraManager;
class IEffectsFactory;
class IInputController;
class IPlayerController;
class ILoadingCurtainManager;
class IUIFactory;
class IConfigsProvider;
class IGameFactory;
class IQuestsManager;
class ITutorialsManager;
class IGraphicsManager;
class IPlayerProgressManager;
class ISceneLoader;
class PlayerUpgradesHelper;
class ServicesLocator;

// Start-up after the scene "Initial": configs, graphics, the asynchronous starts, then the scene "Main" and
// the play state. The steps whose services are not part of the game yet are listed in Enter and skipped (the
// whole list, across the states: ServiceRegistrations.cpp).
class InitializationState : public IState {
public:
    void Enter() override;
    void Exit() override;

private:
    INJECTION_ACCESS
    // The services not part of the game yet join in their places, named in the comments.
    void Construct(engine::Ref<GameStateMachine> machine, ICameraManager* cameras,
                   engine::Ref<IInputController> input, engine::Ref<IUIFactory> ui,
                   engine::Ref<IPlayerController> control, engine::Ref<IEffectsFactory> effects,
                   engine::Ref<ILoadingCurtainManager> curtain, IGraphicsManager* graphics, ISDKManager* sdk,
                   ISceneLoader* loader, engine::Ref<ServicesLocator> locator, IConfigsProvider* configs,
                   IGameFactory* factory, engine::Ref<ICurrencyManager> currencies,
                   IPlayerProgressManager* progress,
                   IQuestsManager* quests, ITutorialsManager* tutorials, IMissionsManager* missions,
                   PlayerUpgradesHelper* upgrades, IAnalyticsManager* analytics);

    // The asynchronous starts share this callback; only the last one to report asks for "Main".
    void TryToLoadMainScene() { startUpJoin.Report(); }
    void LoadMainScene();
    void OnMainSceneLoaded();
    void OnGameFactoryInitialized();

    engine::Ref<GameStateMachine> gameStateMachine;
    ICameraManager* cameraManager = nullptr;
    engine::Ref<IInputController> inputController;
    engine::Ref<IUIFactory> uiFactory;
    engine::Ref<IPlayerController> playerController;
    engine::Ref<IEffectsFactory> effectsFactory;
    engine::Ref<ILoadingCurtainManager> loadingCurtainManager;
    IGraphicsManager* graphicsManager = nullptr;
    ISDKManager* sdkManager = nullptr;
    ISceneLoader* sceneLoader = nullptr;
    engine::Ref<ServicesLocator> servicesLocator;
    IConfigsProvider* configsProvider = nullptr;
    IGameFactory* gameFactory = nullptr;
    engine::Ref<ICurrencyManager> currencyManager;
    IPlayerProgressManager* playerProgressManager = nullptr;
    IQuestsManager* questsManager = nullptr;
    ITutorialsManager* tutorialsManager = nullptr;
    IMissionsManager* missionsManager = nullptr;
    PlayerUpgradesHelper* upgradesHelper = nullptr;
    IAnalyticsManager* analyticsManager = nullptr;
    ReadinessJoin startUpJoin;
};
