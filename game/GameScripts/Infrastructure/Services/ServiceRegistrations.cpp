// The services of the run, registered in this fixed order (the order is also the order of injection, loading
// and saving). Services whose code is not part of the game yet are listed in place and marked "not built";
// each joins here, in its place, when it lands, and the start-up steps that need it (InitializationState)
// are switched on with it.
#include "game/GameScripts/Infrastructure/Services/ServiceRegistrations.h"

#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Infrastructure/States/GameStateMachine.h"
#include "game/GameScripts/PlayerUpgrades/PlayerUpgradesHelper.h"
#include "game/GameScripts/Services/AssetsProvider/AssetsProvider.h"
#include "game/GameScripts/Services/CameraManager/CameraManager.h"
#include "game/GameScripts/Services/ConfigsProvider/ConfigsProvider.h"
#include "game/GameScripts/Services/GameManager/GameManager.h"
#include "game/GameScripts/Services/GraphicsManager/GraphicsManager.h"
#include "game/GameScripts/Services/LoadingCurtainManager/LoadingCurtainManager.h"
#include "game/GameScripts/Services/PlayerProgressManager/PlayerProgressManager.h"
#include "game/GameScripts/Services/RoutineRunner/RoutineRunner.h"
#include "game/GameScripts/Services/SaveLoadManager/SaveLoadManager.h"
#include "game/GameScripts/Services/SceneLoader/SceneLoader.h"
#include "game/GameScripts/Services/TimeController/TimeController.h"
#include "game/GameScripts/Services/UIFactory/UIFactory.h"
#include "game/GameScripts/Services/UpdateProvider/UpdateProvider.h"

void RegisterAllServices(ServicesLocator& locator, GameStateMachine* machine) {
    locator.RegisterServiceBehaviour<ServicesLocator>();        //  1
    locator.RegisterService<GameStateMachine>(machine);         //  2
    locator.RegisterServiceBehaviour<IRoutineRunner>();         //  3 RoutineRunner
    locator.RegisterServiceBehaviour<IUpdateProvider>();        //  4 UpdateProvider
    locator.RegisterService<ISceneLoader>(std::make_unique<SceneLoader>());  //  5
    locator.RegisterServiceBehaviour<SaveLoadManager>();        //  6
    locator.RegisterService<IPlayerProgressManager>(std::make_unique<PlayerProgressManager>());  //  7
    locator.RegisterServiceBehaviour<IGameManager>();           //  8 GameManager
    locator.RegisterService<IGraphicsManager>(std::make_unique<GraphicsManager>());  //  9
    // 10 IInputController         InputController         not built
    locator.RegisterService<ICameraManager>(std::make_unique<CameraManager>());  // 11
    // 12 IInputJoyStick           InputJoyStick           not built
    // 13 IPlayerController        PlayerCharacterController not built
    // 14 ICurrencyManager         CurrencyManager         not built
    locator.RegisterService<IAssetsProvider>(std::make_unique<AssetsProvider>());  // 15
    // 16 ILevelsGenerator         LevelsGeneratorCatalog  not built
    // 17 IVibrationController     VibrationController     not built
    // 18 ISoundManager            SoundManager            not built
    // 19 IEffectsFactory          EffectsFactory          not built
    locator.RegisterServiceBehaviour<IUIFactory>();             // 20 UIFactory
    // 21 ScoreTextSpawner         ScoreTextSpawner        not built
    // 22 ISDKManager              CorvaneTessaryManager   not built
    locator.RegisterServiceBehaviour<ILoadingCurtainManager>();  // 23 LoadingCurtainManager
    // 24 ITutorialsManager        TutorialsManager        not built
    locator.RegisterService<IConfigsProvider>(std::make_unique<ConfigsProvider>());  // 25
    // 26 IGameFactory             GameFactory             not built
    // 27 IQuestsManager           QuestsManager           not built
    // 28 IIndicatorsProvider      IndicatorsProvider      not built
    // 29 IMissionsManager         MissionsManager         not built
    locator.RegisterService<ITimeController>(std::make_unique<TimeController>());  // 30
    locator.RegisterService<PlayerUpgradesHelper>(std::make_unique<PlayerUpgradesHelper>());  // 31
    // 32 IAnalyticsManager        AnalyticsManager        not built
}

bool IsProgressManager(IService* service) { return dynamic_cast<IPlayerProgressManager*>(service) != nullptr; }
