#include "game/GameScripts/Infrastructure/States/InitializationState.h"

#include "engine/events/Log.h"
#include "game/GameScripts/Infrastructure/States/GameStateMachine.h"

void InitializationState::Enter() { engine::Log::Info("InitializationState"); }

void InitializationState::Exit() {}

REGISTER_INJECTION(InitializationState, void)
