#include "game/GameScripts/Infrastructure/States/IntroState.h"

#include <memory>

#include "engine/events/Log.h"
#include "engine/routines/WaitUntil.h"
#include "engine/rig/CameraBrain.h"
#include "game/GameScripts/Cameras/CameraAgent.h"
#include "game/GameScripts/Cameras/VirtualCameraId.h"
#include "game/GameScripts/Infrastructure/Common/PlayerProgress.h"
#include "game/GameScripts/Infrastructure/States/GameStateMachine.h"
#include "game/GameScripts/Infrastructure/States/LevelLoopState.h"
#include "game/GameScripts/Levels/Map.h"
#include "game/GameScripts/Services/GameFactory/IGameFactory.h"
#include "game/GameScripts/Services/CameraManager/ICameraManager.h"
#include "game/GameScripts/Services/LoadingCurtainManager/ILoadingCurtainManager.h"
#include "game/GameScripts/Services/PlayerProgressManager/IPlayerProgressManager.h"
#include "game/GameScripts/Services/RoutineRunner/IRoutineRunner.h"
#include "game/GameScripts/Services/TimeController/ITimeController.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"
#include "game/GameScripts/UI/IntroScene/IntroSceneUI.h"

void IntroState::Construct(engine::Ref<GameStateMachine> machine, IGameFactory* factory, ICameraManager* cameras,
                           engine::Ref<IRoutineRunner> runner, engine::Ref<ILoadingCurtainManager> curtain,
                           engine::Ref<IUIFactory> ui, IPlayerProgressManager* progress, ITimeController* time) {
    gameStateMachine = machine;
    gameFactory = factory;
    cameraManager = cameras;
    routineRunner = runner;
    loadingCurtainManager = curtain;
    uiFactory = ui;
    playerProgressManager = progress;
    timeController = time;
}

void IntroState::Enter() { RequireService(routineRunner).StartRoutine(Play()); }

float IntroState::IntroBlendTime(engine::CameraBrain& brain) {
    if (brain.CustomBlendCount() >= 2) return brain.GetCustomBlend(1).blend.time;
    engine::Log::Warning("The camera brain has {} custom blends, the intro needs two; it uses the default blend time.",
                         brain.CustomBlendCount());
    return brain.DefaultBlend().time;
}

// The state and its services live for the whole run, so the routine may use them.
engine::Routine IntroState::Play() {
    // 1. the map's camera, the low water, every region but the first hidden
    ICameraManager& cameras = RequireService(cameraManager);
    ::Map* map = RequireService(gameFactory).Map();
    if (map) {
        cameras.SelectVirtualCamera(map->MapCamera());
        map->SetWaterLow();
        map->HideAllStates();
    }
    // 2. the intro overlay, awaited; the flags are shared in case the routine ends before the callbacks.
    auto loaded = std::make_shared<bool>(false);
    RequireService(uiFactory).SpawnIntroSceneUI([loaded] { *loaded = true; });
    auto isLoaded = [loaded] { return *loaded; };
    co_await engine::WaitUntil{isLoaded};
    // 3.
    if (loadingCurtainManager) loadingCurtainManager->Hide();
    // 4. the player presses the overlay's button; its fade-out reaches the point where the city shows.
    if (::IntroSceneUI* overlay = RequireService(uiFactory).IntroSceneUI()) {
        auto fadedOut = std::make_shared<bool>(false);
        engine::ScopedConnection heard = overlay->OnFadedOut.Connect([fadedOut] { *fadedOut = true; });
        auto isFadedOut = [fadedOut] { return *fadedOut; };
        co_await engine::WaitUntil{isFadedOut};
    } else {
        engine::Log::Error("The intro overlay was loaded but is gone: the intro goes on without its button.");
    }
    // 5.
    co_await engine::WaitForSecondsRealtime{1.0f};
    cameras.SelectVirtualCamera(VirtualCameraId::Player);
    CameraAgent* main = cameras.MainCamera();
    engine::CameraBrain* brain = main ? main->CameraBrain() : nullptr;
    float blend = brain ? IntroBlendTime(*brain) : 0.0f;
    co_await engine::WaitForSecondsRealtime{0.3f * blend};
    // 7. The state and the factory live for the whole run; the city stays once cloned, but is read again.
    map = RequireService(gameFactory).Map();
    if (map) map->PlayWaterHigh();
    co_await engine::WaitForSecondsRealtime{0.7f * blend};
    // 8.
    map = RequireService(gameFactory).Map();
    if (map) map->ShowAllStates();
    RequireService(playerProgressManager).PlayerProgress().IsIntroPlayed = true;
    RequireService(gameStateMachine).Enter<LevelLoopState>();
}

REGISTER_INJECTION(IntroState, void)
