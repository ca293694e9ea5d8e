#pragma once
// The world of scene "Main": the game factory clones the city, then the spy, places the spy at its saved pose
// (or at the city's initial spawn point) and hands both to the rest of the game. The clones complete later;
// Spy and Map are none until then and stay for the rest of the run. As a saveable it writes the spy's pose
// into the record.
#include <functional>

#include "engine/routines/Task.h"
#include "game/GameScripts/Infrastructure/Services/ISaveable.h"
#include "game/GameScripts/Infrastructure/Services/IService.h"

class Map;
class Spy;
class TownHall;

class IGameFactory : public IService, public ISaveable {
public:
    using Action = std::function<void()>;

    // Clones the city, then the spy, then calls onComplete. A failed clone ends it there, without the call.
    virtual void Initialize(Action onComplete) = 0;
    virtual ::Spy* Spy() const = 0;
    virtual ::Map* Map() const = 0;
    // The same two clones; the task completes once the spy is placed, and fails with a failed clone.
    virtual engine::Task<> Initialize() = 0;
    // The base the quests and missions aim at: the city has one, wherever the spy stands. None without a city.
    virtual TownHall* GetClosestToPlayerBase() const = 0;
};
