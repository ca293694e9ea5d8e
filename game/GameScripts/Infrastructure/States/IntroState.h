#pragma once
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"
#include "game/GameScripts/Infrastructure/States/IState.h"

class GameStateMachine;
class IRoutineRunner;

// The first run's camera and water sequence over the city's map, on the routine runner, in real time.
class IntroState : public IState {
public:
    void Enter() override;
    void Exit() override {}

private:
    INJECTION_ACCESS
    void Construct(GameStateMachine* machine, IRoutineRunner* runner) {
        gameStateMachine = machine;
        routineRunner = runner;
    }
    static engine::Routine Play(engine::Ref<GameStateMachine> machine);

    GameStateMachine* gameStateMachine = nullptr;
    IRoutineRunner* routineRunner = nullptr;
};
