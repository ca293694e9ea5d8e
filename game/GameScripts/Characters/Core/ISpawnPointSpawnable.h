#pragma once
// A person that a spawn point clones and keeps: the point hands itself over, and the person says when it no
// longer belongs to it (it joined the gang), so the point stops counting it and spawns a replacement.
#include "engine/events/Event.h"

class CharactersSpawnPoint;

class ISpawnPointSpawnable {
public:
    virtual ~ISpawnPointSpawnable() = default;

    virtual void SetSpawnPoint(CharactersSpawnPoint* spawnPoint) = 0;
    virtual engine::Event<ISpawnPointSpawnable&>& OnDetachedFromSpawnPoint() = 0;
};
