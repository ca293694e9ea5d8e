#include "game/GameScripts/Infrastructure/States/IntroState.h"

#include "engine/core/Ref.h"
#include "engine/events/Log.h"
#include "game/GameScripts/Infrastructure/States/GameStateMachine.h"
#include "game/GameScripts/Infrastructure/States/LevelLoopState.h"
#include "game/GameScripts/Services/RoutineRunner/IRoutineRunner.h"

void IntroState::Enter() { routineRunner->StartRoutine(Play(engine::Ref<GameStateMachine>(gameStateMachine))); }

engine::Routine IntroState::Play(engine::Ref<GameStateMachine> machine) {
    // The sequence selects the map's camera, lowers the water, waits for the intro UI, fades the curtain, and
    // raises the water on the way back to the player's camera. The map, the intro UI and the cameras are not
    // part of the game yet, so the sequence goes straight to play.
    engine::Log::Warning("The intro sequence needs the city's map; going straight to play.");
    co_await engine::NextFrame{};
    if (machine) machine->Enter<LevelLoopState>();
}

REGISTER_INJECTION(IntroState, void)
