#pragma once
// The common kind of the city's recruitable people. It wanders around the spawn point that cloned it; without
// one it stands still. Joining the gang detaches it from its spawn point.
#include "engine/events/Event.h"
#include "game/GameScripts/Characters/Core/Recruit.h"

class Citizen : public Recruit {
public:
    // Raised when it no longer belongs to its spawn point.
    engine::Event<Citizen&> OnDetachedFromSpawnPoint;

    // Stops the movement routine and wanders again; the wandering comes with the spawn points, and until a
    // spawn point is set the person stands where it is.
    void StartSpawnPointMovementRoutine(bool moveInstantly);

protected:
    void OnGangJoined() override;
};
