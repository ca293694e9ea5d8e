#pragma once
// The levels generator on the asset catalogue. One index runs over both runs: 0 to S - 1 for the starting run's
// entries, S + i for entry i of the random run (S being the starting run's count).
//
// A spawn clones the level first and only then replaces the previous level object and releases its catalogue
// handle, so a failed load leaves the old level in place and saves nothing. A run's order of play has already
// moved on when the load fails.
#include <cstdint>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/GameScripts/Infrastructure/Common/AssetRef.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"
#include "game/GameScripts/Services/LevelsGenerator/ILevelsGenerator.h"

class IAssetsProvider;
class IPlayerProgressManager;
class ISceneLoader;

class LevelsGeneratorCatalog : public engine::Behaviour, public ILevelsGenerator {
public:
    using StartingQueue = LevelsQueueSequential<AssetRef>;
    using RandomQueue = LevelsQueueRandom<AssetRef>;

    StartingQueue& StartingLevelTemplatesQueue() { return startingLevelTemplatesQueue; }
    RandomQueue& RandomLevelTemplatesQueue() { return randomLevelTemplatesQueue; }
    std::int32_t CurrentLevelIndex() const { return currentLevelIndex; }
    const std::optional<AssetRef>& CurrentLevelReference() const { return currentLevelReference; }

    Level* CurrentLevel() const override { return currentLevel.Get(); }
    std::int32_t CurrentLevelNumber() const override { return currentLevelNumber; }
    std::int32_t StartingLevelTemplatesCount() const override { return startingLevelTemplatesQueue.Count(); }
    std::int32_t RandomLevelTemplatesCount() const override { return randomLevelTemplatesQueue.Count(); }
    bool IsEmpty() const override { return startingLevelTemplatesQueue.IsEmpty() && randomLevelTemplatesQueue.IsEmpty(); }
    bool IsLevelSpawned() const override { return isLevelSpawned; }
    engine::Event<Level*>& OnLevelSpawned() override { return onLevelSpawned; }

    // The level of the active scene's first root that carries one.
    void Initialize() override;
    engine::Task<> RespawnCurrentLevel() override;
    void SpawnNextLevel() override;
    engine::Task<> SpawnRandomLevel(std::int32_t randomLevelIndex) override;
    engine::Task<> SpawnStartingLevel(std::int32_t startingLevelIndex) override;
    void IncrementCurrentLevelNumber() override { ++currentLevelNumber; }

    // Takes the index and number from the saved record and sets both runs there.
    void Load() override;
    // Copies the index and number into the saved record.
    void Save() override;

    void VisitFields(engine::FieldVisitor& v) override;

private:
    INJECTION_ACCESS
    void Construct(IPlayerProgressManager* progress, ISceneLoader* scenes, IAssetsProvider* assets);

    // Clones the level and, once it is there, puts it in place of the previous one.
    engine::Task<> Spawn(const AssetRef& reference);
    void Replace(Level& level, const AssetRef& reference);
    // Runs after a successful spawn; a failed one is logged and skips it.
    engine::Task<> SpawnThen(const AssetRef* reference, const char* what, std::function<void()> afterSpawn);

    StartingQueue startingLevelTemplatesQueue;
    RandomQueue randomLevelTemplatesQueue;
    engine::Ref<Level> currentLevel;
    std::int32_t currentLevelIndex = 0;
    IPlayerProgressManager* playerProgressManager = nullptr;
    ISceneLoader* sceneLoader = nullptr;
    IAssetsProvider* assetsProvider = nullptr;
    std::int32_t currentLevelNumber = 1;
    std::optional<AssetRef> currentLevelReference;
    bool isLevelSpawned = false;
    engine::Event<Level*> onLevelSpawned;
};
