#pragma once
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"
#include "game/GameScripts/Infrastructure/States/IState.h"
#include "game/GameScripts/Infrastructure/States/ReadinessJoin.h"

class GameStateMachine;
class ICameraManager;
class ILoadingCurtainManager;
class IUIFactory;
class IConfigsProvider;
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
    void Construct(GameStateMachine* machine, IGraphicsManager* graphics, ISceneLoader* loader,
                   ServicesLocator* locator, IConfigsProvider* configs, ICameraManager* cameras,
                   ILoadingCurtainManager* curtain, IUIFactory* ui, IPlayerProgressManager* progress,
                   PlayerUpgradesHelper* upgrades);

    // The asynchronous starts share this callback; only the last one to report asks for "Main".
    void TryToLoadMainScene() { startUpJoin.Report(); }
    void LoadMainScene();
    void OnMainSceneLoaded();
    void OnGameFactoryInitialized();

    GameStateMachine* gameStateMachine = nullptr;
    IGraphicsManager* graphicsManager = nullptr;
    ISceneLoader* sceneLoader = nullptr;
    ServicesLocator* servicesLocator = nullptr;
    IConfigsProvider* configsProvider = nullptr;
    ICameraManager* cameraManager = nullptr;
    ILoadingCurtainManager* loadingCurtainManager = nullptr;
    IUIFactory* uiFactory = nullptr;
    IPlayerProgressManager* playerProgressManager = nullptr;
    PlayerUpgradesHelper* upgradesHelper = nullptr;
    ReadinessJoin startUpJoin;
};
