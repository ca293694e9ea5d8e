/*
 * Brings in the full class of each state, which AddState needs in order to create it.
 */
#pragma once
#include "game/GameScripts/Infrastructure/States/BootstrapState.h"
#include "game/GameScripts/Infrastructure/States/InitializationState.h"
#include "game/GameScripts/Infrastructure/States/IntroState.h"
#include "game/GameScripts/Infrastructure/States/LevelCompletedState.h"
#include "game/GameScripts/Infrastructure/States/LevelFailedState.h"
#include "game/GameScripts/Infrastructure/States/LevelLoadingState.h"
#include "game/GameScripts/Infrastructure/States/LevelLoopState.h"

// The declaration is enough here, since the function takes the machine by reference.
class GameStateMachine;

// Adds the game's states to the machine, in their order.
void AddGameStates(GameStateMachine& machine);
