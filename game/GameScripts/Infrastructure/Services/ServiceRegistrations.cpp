// The services of the run, registered in this fixed order (the order is also the order of injection, loading
// and saving).
#include "game/GameScripts/Infrastructure/Services/ServiceRegistrations.h"

#include "game/AssetsHyperCasualTemplate/ScoreText/Scripts/ScoreTextSpawner.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Infrastructure/States/GameStateMachine.h"
#include "game/GameScripts/PlayerUpgrades/PlayerUpgradesHelper.h"
#include "game/GameScripts/Quests/QuestsManager.h"
#include "game/GameScripts/Services/AnalyticsManager/AnalyticsManager.h"
#include "game/GameScripts/Services/AssetsProvider/AssetsProvider.h"
#include "game/GameScripts/Services/CameraManager/CameraManager.h"
#include "game/GameScripts/Services/ConfigsProvider/ConfigsProvider.h"
#include "game/GameScripts/Services/CurrencyManager/CurrencyManager.h"
#include "game/GameScripts/Services/EffectsServices/EffectsFactory.h"
#include "game/GameScripts/Services/GameManager/GameManager.h"
#include "game/GameScripts/Services/GameFactory/GameFactory.h"
#include "game/GameScripts/Services/GraphicsManager/GraphicsManager.h"
#include "game/GameScripts/Services/IndicatorsProvider/IndicatorsProvider.h"
#include "game/GameScripts/Services/InputController/InputController.h"
#include "game/GameScripts/Services/InputJoystick/InputJoyStick.h"
#include "game/GameScripts/Services/LevelsGenerator/ILevelsGenerator.h"
#include "game/GameScripts/Services/PlayerController/PlayerCharacterController.h"
#include "game/GameScripts/Services/LoadingCurtainManager/LoadingCurtainManager.h"
#include "game/GameScripts/Services/MissionsManager/MissionsManager.h"
#include "game/GameScripts/Services/PlayerProgressManager/PlayerProgressManager.h"
#include "game/GameScripts/Services/RoutineRunner/RoutineRunner.h"
#include "game/GameScripts/Services/SDKManager/CorvaneTessaryManager.h"
#include "game/GameScripts/Services/SaveLoadManager/SaveLoadManager.h"
#include "game/GameScripts/Services/SceneLoader/SceneLoader.h"
#include "game/GameScripts/Services/SoundManager/SoundManager.h"
#include "game/GameScripts/Services/TimeController/TimeController.h"
#include "game/GameScripts/Services/TutorialManager/TutorialsManager.h"
#include "game/GameScripts/Services/UIFactory/UIFactory.h"
#include "game/GameScripts/Services/UpdateProvider/UpdateProvider.h"
#include "game/GameScripts/Services/VibrationController/VibrationController.h"

// Each call adds one entry to the end of the locator's list, and ServicesLocator::Initialize
// injects only after this function has returned. A service's Construct can therefore be handed one
// registered further down, but that one has not yet had its own Construct run. Moving a line
// changes who is injected and loaded first. The list must be empty on entry, which BecomeInstance
// sees to: a second run over a filled list would raise the duplicate-key error at the first line.
void RegisterAllServices(ServicesLocator& locator, GameStateMachine* machine) {
    // The search starts on the locator's own object, so the locator finds itself there. The entry
    // lets Construct operations take the locator like any other service, as InitializationState
    // does.
    locator.RegisterServiceBehaviour<ServicesLocator>();        //  1
    // The machine is passed in, not searched for, and the locator does not own it. A null machine
    // would give an empty entry here without the error that RegisterServiceBehaviour logs.
    locator.RegisterService<GameStateMachine>(machine);         //  2
    // The key is the interface, and the first active component that implements it is taken.
    // Lookups must name the same type: asking for IRoutineRunner finds this entry, while asking
    // for the class RoutineRunner raises the missing-key error.
    locator.RegisterServiceBehaviour<IRoutineRunner>();         //  3 RoutineRunner
    locator.RegisterServiceBehaviour<IUpdateProvider>();        //  4 UpdateProvider
    // The overload for a unique_ptr moves the object into its entry, so it lives until the
    // locator's list is cleared or destroyed.
    locator.RegisterService<ISceneLoader>(std::make_unique<SceneLoader>());  //  5
    locator.RegisterServiceBehaviour<SaveLoadManager>();        //  6
    // Comes after SaveLoadManager, so in the loading pass any Load of that service has finished
    // before this one is reached.
    locator.RegisterService<IPlayerProgressManager>(std::make_unique<PlayerProgressManager>());  //  7
    locator.RegisterServiceBehaviour<IGameManager>();           //  8 GameManager
    locator.RegisterService<IGraphicsManager>(std::make_unique<GraphicsManager>());  //  9
    locator.RegisterServiceBehaviour<IInputController>();       // 10 InputController
    locator.RegisterService<ICameraManager>(std::make_unique<CameraManager>());  // 11
    locator.RegisterServiceBehaviour<IInputJoyStick>();         // 12 InputJoyStick
    locator.RegisterServiceBehaviour<IPlayerController>();      // 13 PlayerCharacterController
    locator.RegisterServiceBehaviour<ICurrencyManager>();       // 14 CurrencyManager
    locator.RegisterService<IAssetsProvider>(std::make_unique<AssetsProvider>());  // 15
    locator.RegisterServiceBehaviour<ILevelsGenerator>();       // 16 LevelsGeneratorCatalog
    locator.RegisterServiceBehaviour<IVibrationController>();   // 17 VibrationController
    locator.RegisterServiceBehaviour<ISoundManager>();          // 18 SoundManager
    locator.RegisterServiceBehaviour<IEffectsFactory>();        // 19 EffectsFactory
    locator.RegisterServiceBehaviour<IUIFactory>();             // 20 UIFactory
    // Registered under its own class, not an interface, so users must ask for ScoreTextSpawner.
    locator.RegisterServiceBehaviour<ScoreTextSpawner>();       // 21
    // Creating the object does not start it: InitializationState calls its Initialize later and
    // waits for IsReady.
    locator.RegisterService<ISDKManager>(std::make_unique<CorvaneTessaryManager>());  // 22
    locator.RegisterServiceBehaviour<ILoadingCurtainManager>();  // 23 LoadingCurtainManager
    locator.RegisterService<ITutorialsManager>(std::make_unique<TutorialsManager>());  // 24
    locator.RegisterService<IConfigsProvider>(std::make_unique<ConfigsProvider>());  // 25
    locator.RegisterService<IGameFactory>(std::make_unique<GameFactory>());  // 26
    locator.RegisterService<IQuestsManager>(std::make_unique<QuestsManager>());  // 27
    locator.RegisterService<IIndicatorsProvider>(std::make_unique<IndicatorsProvider>());  // 28
    locator.RegisterService<IMissionsManager>(std::make_unique<MissionsManager>());  // 29
    locator.RegisterService<ITimeController>(std::make_unique<TimeController>());  // 30
    // Key and object type are the same class here, so users depend on the concrete helper.
    locator.RegisterService<PlayerUpgradesHelper>(std::make_unique<PlayerUpgradesHelper>());  // 31
    // Last of the 32, so its Construct runs when the 31 before it have had theirs.
    locator.RegisterService<IAnalyticsManager>(std::make_unique<AnalyticsManager>());  // 32
}
