#pragma once
// The game factory: clones the city, then the spy, and places the spy at its saved pose. A pose that was never
// saved (a zero position, an all-zero rotation) takes the city's initial spawn point instead, each part on its
// own. Saving writes the spy's pose into the record; before the spy exists it leaves the record as it is.
#include <memory>

#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"
#include "game/GameScripts/Services/GameFactory/IGameFactory.h"

class IAssetsProvider;
class IConfigsProvider;
class IPlayerProgressManager;

class GameFactory : public IGameFactory {
public:
    void Construct(IAssetsProvider* assets, IConfigsProvider* configs, IPlayerProgressManager* progress);

    void Initialize(Action onComplete) override;
    engine::Task<> Initialize() override;
    ::Spy* Spy() const override;
    ::Map* Map() const override;
    TownHall* GetClosestToPlayerBase() const override;

    void Load() override {}
    void Save() override;

private:
    // Completes with the city, then the spy placed; fails with the first clone that failed.
    engine::Task<> SpawnCityAndSpy();
    engine::Task<> SpawnCity();
    engine::Task<> SpawnSpy();
    void PlaceSpy();

    IAssetsProvider* assetsProvider = nullptr;
    IConfigsProvider* configsProvider = nullptr;
    IPlayerProgressManager* playerProgressManager = nullptr;
    engine::Ref<::Map> map;
    engine::Ref<::Spy> spy;
    // Continuations that outlive the factory (a test's registry torn down mid-clone) find it gone.
    std::shared_ptr<GameFactory*> self = std::make_shared<GameFactory*>(this);
};
