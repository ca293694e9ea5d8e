/*
 * Runs the wander loop of a person tied to a spawn point. SetSpawnPoint stores the point and
 * StartSpawnPointMovementRoutine replaces the running routine with Wandering. The coroutine reads
 * the point again before each walk, so it ends by itself once the point is gone.
 */
#include "game/GameScripts/Characters/Core/Citizen.h"

#include "engine/data/TypeRegistry.h"
#include "engine/routines/WaitForSeconds.h"
#include "engine/time/Random.h"
#include "game/GameScripts/Characters/Configs/CharactersConfig.h"
#include "game/GameScripts/Characters/Configs/CitizenConfig.h"
#include "game/GameScripts/Characters/Core/CharactersSpawnPoint.h"

ENGINE_REGISTER_TYPE(Citizen, "Citizen", "Recruit")
REGISTER_INJECTION(Citizen, void)

void Citizen::SetSpawnPoint(CharactersSpawnPoint* value) {
    spawnPoint = value;
    StartSpawnPointMovementRoutine(false);
}

void Citizen::StartSpawnPointMovementRoutine(bool moveInstantly) {
    StopCurrentRoutine();
    // Without a point the old routine is still stopped and no new one takes its place.
    if (spawnPoint) StartMovementRoutine(Wandering(moveInstantly));
}

engine::Routine Citizen::Wandering(bool moveInstantly) {
    if (!charactersConfig) co_return;
    // A missing or foreign entry is the config's error, which ends the routine where it is logged.
    const engine::Vector2 delay = RequireConfig<CitizenConfig>().DelayBetweenMovement;
    // x is the lower and y the upper bound: a delay of (2, 5) pauses between 2 and 5 seconds.
    if (!moveInstantly) co_await engine::WaitForSeconds{engine::Random::Range(delay.x, delay.y)};
    while (true) {
        CharactersSpawnPoint* point = spawnPoint.Get();
        if (!point) co_return;
        MoveTo(point->GetRandomWorldPosition());
        co_await engine::WaitForSeconds{engine::Random::Range(delay.x, delay.y)};
    }
}

// Only announces the parting; the spawnPoint handle itself stays set.
void Citizen::OnGangJoined() { detachedFromSpawnPoint.Raise(*this); }
