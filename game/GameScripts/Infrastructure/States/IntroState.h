#pragma once
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"
#include "game/GameScripts/Infrastructure/States/IState.h"

class GameStateMachine;
class ICameraManager;
class ILoadingCurtainManager;
class IPlayerProgressManager;
class IRoutineRunner;
namespace engine {
class CameraBrain;
}

// The first run's camera and water sequence over the city's map, on the routine runner, in real time.
class IntroState : public IState {
public:
    void Enter() override;
    void Exit() override {}

    // The blend into the player's camera: the second custom blend's time; with fewer than two custom blends,
    // the brain's default blend time, with a warning.
    static float IntroBlendTime(engine::CameraBrain& brain);

private:
    INJECTION_ACCESS
    void Construct(GameStateMachine* machine, ICameraManager* cameras, IRoutineRunner* runner,
                   ILoadingCurtainManager* curtain, IPlayerProgressManager* progress);
    engine::Routine Play();

    GameStateMachine* gameStateMachine = nullptr;
    ICameraManager* cameraManager = nullptr;
    IRoutineRunner* routineRunner = nullptr;
    ILoadingCurtainManager* loadingCurtainManager = nullptr;
    IPlayerProgressManager* playerProgressManager = nullptr;
};
