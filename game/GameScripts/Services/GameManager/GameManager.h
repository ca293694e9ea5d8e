#pragma once
#include "engine/core/Behaviour.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"
#include "game/GameScripts/Services/GameManager/IGameManager.h"

class GameStateMachine;

class GameManager : public engine::Behaviour, public IGameManager {
    INJECTION_ACCESS
    void Construct(GameStateMachine* machine) { gameStateMachine = machine; }

    GameStateMachine* gameStateMachine = nullptr;
};
