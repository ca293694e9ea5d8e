#pragma once
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"
#include "game/GameScripts/Infrastructure/States/IState.h"

class GameStateMachine;
class IGameFactory;
class ICameraManager;
class ILoadingCurtainManager;
class IPlayerProgressManager;
class IRoutineRunner;
class ITimeController;
class IUIFactory;
namespace engine {
class CameraBrain;
}

// The first run over the city's map, on the routine runner, in real time: the intro overlay waits for its
// button, then the camera flies to the spy while the water rises.
class IntroState : public IState {
public:
    void Enter() override;
    void Exit() override {}

    // The blend into the player's camera: the second custom blend's time; with fewer than two custom blends,
    // the brain's default blend time, with a warning.
    static float IntroBlendTime(engine::CameraBrain& brain);

private:
    INJECTION_ACCESS
    void Construct(engine::Ref<GameStateMachine> machine, IGameFactory* factory, ICameraManager* cameras,
                   engine::Ref<IRoutineRunner> runner,
                   engine::Ref<ILoadingCurtainManager> curtain, engine::Ref<IUIFactory> ui,
                   IPlayerProgressManager* progress, ITimeController* time);
    engine::Routine Play();

    engine::Ref<GameStateMachine> gameStateMachine;
    IGameFactory* gameFactory = nullptr;
    ICameraManager* cameraManager = nullptr;
    engine::Ref<IRoutineRunner> routineRunner;
    engine::Ref<ILoadingCurtainManager> loadingCurtainManager;
    engine::Ref<IUIFactory> uiFactory;
    IPlayerProgressManager* playerProgressManager = nullptr;
    ITimeController* timeController = nullptr;
};
