/*
 * Keeps the game state machine that injection passes to Construct, in a handle rather than a plain
 * pointer.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"
#include "game/GameScripts/Services/GameManager/IGameManager.h"

class GameStateMachine;

class GameManager : public engine::Behaviour, public IGameManager {
    INJECTION_ACCESS
    void Construct(engine::Ref<GameStateMachine> machine) { gameStateMachine = machine; }

    engine::Ref<GameStateMachine> gameStateMachine;
};
