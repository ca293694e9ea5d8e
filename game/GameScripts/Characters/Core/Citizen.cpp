#include "game/GameScripts/Characters/Core/Citizen.h"

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER_TYPE(Citizen, "Citizen", "Recruit")
REGISTER_INJECTION(Citizen, void)

void Citizen::StartSpawnPointMovementRoutine(bool /*moveInstantly*/) { StopCurrentRoutine(); }

void Citizen::OnGangJoined() { OnDetachedFromSpawnPoint.Raise(*this); }
