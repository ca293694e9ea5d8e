#pragma once
// A game factory for tests that build their own world: it hands out the spy, map and base the test gives it.
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"
#include "game/GameScripts/Services/GameFactory/IGameFactory.h"

class TestGameFactory : public IGameFactory {
public:
    ::Spy* spy = nullptr;
    ::Map* map = nullptr;
    TownHall* base = nullptr;
    void Initialize(Action onComplete) override { onComplete(); }
    engine::Task<> Initialize() override { return engine::Task<>::FromResult(); }
    ::Spy* Spy() const override { return spy; }
    ::Map* Map() const override { return map; }
    TownHall* GetClosestToPlayerBase() const override { return base; }
    void Load() override {}
    void Save() override {}
};
