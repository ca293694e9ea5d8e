#pragma once
// The common kind of the city's recruitable people. It wanders around the spawn point that cloned it; without
// one it stands still. Joining the gang detaches it from its spawn point.
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "game/GameScripts/Characters/Core/ISpawnPointSpawnable.h"
#include "game/GameScripts/Characters/Core/Recruit.h"

class CharactersSpawnPoint;

class Citizen : public Recruit, public ISpawnPointSpawnable {
public:
    // Keeps the point and starts wandering after a first random pause.
    void SetSpawnPoint(CharactersSpawnPoint* spawnPoint) override;
    engine::Event<ISpawnPointSpawnable&>& OnDetachedFromSpawnPoint() override { return detachedFromSpawnPoint; }
    CharactersSpawnPoint* SpawnPoint() const { return spawnPoint.Get(); }

    // Stops the movement routine and wanders again: each walk goes to a random point of the spawn point's area,
    // the next one a random pause after the order (not the arrival). moveInstantly skips the first pause.
    void StartSpawnPointMovementRoutine(bool moveInstantly);

protected:
    void OnGangJoined() override;

private:
    engine::Routine Wandering(bool moveInstantly);

    engine::Ref<CharactersSpawnPoint> spawnPoint;
    engine::Event<ISpawnPointSpawnable&> detachedFromSpawnPoint;
};
