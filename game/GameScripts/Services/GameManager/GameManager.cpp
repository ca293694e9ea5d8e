/*
 * Registers GameManager for injection and, by name, as a Behaviour type.
 */
#include "game/GameScripts/Services/GameManager/GameManager.h"

#include "engine/data/TypeRegistry.h"
#include "game/GameScripts/Infrastructure/States/GameStateMachine.h"

REGISTER_INJECTION(GameManager, void)
ENGINE_REGISTER_TYPE(GameManager, "GameManager", "Behaviour")
