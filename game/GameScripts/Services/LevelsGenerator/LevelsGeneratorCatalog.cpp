/*
 * Moves the player through a starting run of levels and then a random run, and swaps the level
 * object in the scene. Load sets both queues from the saved record. The spawn methods then take an
 * AssetRef from a queue and pass it through SpawnThen to Spawn and Replace, and the step given to
 * SpawnThen updates the index or number and calls Save. Construct has to come first, since the
 * other steps use the services it stores. Loads finish later, so the callbacks hold a Ref to the
 * generator and test it before touching its state.
 */
#include "game/GameScripts/Services/LevelsGenerator/LevelsGeneratorCatalog.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "engine/routines/TaskCompletionSource.h"
#include "game/GameScripts/Infrastructure/Reporting/RunSummary.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Levels/Level.h"
#include "game/GameScripts/Services/AssetsProvider/IAssetsProvider.h"
#include "game/GameScripts/Services/PlayerProgressManager/IPlayerProgressManager.h"
#include "game/GameScripts/Services/SceneLoader/ISceneLoader.h"
#include "game/GameScripts/Utilities/Extensions/AssetsExtensions.h"

namespace {

// Clamps instead of wrapping. Load's difference can leave the 32-bit range: the lowest index,
// -2147483648, less a starting count of 5 gives -2147483653, which becomes -2147483648.
std::int32_t ToInt32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

void LevelsGeneratorCatalog::Construct(IPlayerProgressManager* progress, ISceneLoader* scenes, IAssetsProvider* assets) {
    playerProgressManager = progress;
    sceneLoader = scenes;
    assetsProvider = assets;
}

// Picks up a level that is already in the scene. It has no AssetRef, so currentLevelReference
// stays empty and isLevelSpawned stays false until the first Replace.
void LevelsGeneratorCatalog::Initialize() {
    currentLevel = AssetsExtensions::GetComponentInTopChildren<Level>(RequireService(sceneLoader).GetActiveScene());
}

void LevelsGeneratorCatalog::Load() {
    if (!playerProgressManager) {
        engine::Log::Error("LevelsGeneratorCatalog on '{}': no progress service, the levels start from the first.", Name());
        return;
    }
    const ::PlayerProgress& progress = playerProgressManager->PlayerProgress();
    const std::int64_t saved = progress.CurrentLevelIndex;
    // The position within the random run, negative while the saved index is still in the starting
    // run. The 64-bit type keeps the subtraction from overflowing.
    const std::int64_t inRandomRun = saved - startingLevelTemplatesQueue.Count();
    // With 5 starting and 3 random entries, a saved 6 gives 1 here and is kept. A saved 9 gives 4,
    // which is past the random run, so it falls back to the last starting index, 4.
    if (inRandomRun >= 0 && inRandomRun < randomLevelTemplatesQueue.Count()) {
        currentLevelIndex = progress.CurrentLevelIndex;
    } else {
        // An empty starting run gives a last index of 0 rather than -1, because std::clamp needs
        // its lower bound to be no greater than its upper one.
        const std::int64_t last = std::max(startingLevelTemplatesQueue.Count() - 1, 0);
        currentLevelIndex = static_cast<std::int32_t>(std::clamp<std::int64_t>(saved, 0, last));
    }
    startingLevelTemplatesQueue.Initialize(currentLevelIndex);
    // Gets the unclamped position, so with 5 starting entries a saved 2 hands the random queue -3.
    randomLevelTemplatesQueue.Initialize(ToInt32(inRandomRun));
    currentLevelNumber = progress.CurrentLevelNumber;
}

void LevelsGeneratorCatalog::Save() {
    if (!playerProgressManager) {
        engine::Log::Error("LevelsGeneratorCatalog on '{}': no progress service, the level is not saved.", Name());
        return;
    }
    ::PlayerProgress& progress = playerProgressManager->PlayerProgress();
    progress.CurrentLevelIndex = currentLevelIndex;
    progress.CurrentLevelNumber = currentLevelNumber;
}

// Nobody receives the task here, so a failed load shows only in the log entry made by SpawnThen.
// The index is changed and saved only after the new level is in place.
void LevelsGeneratorCatalog::SpawnNextLevel() {
    if (IsEmpty()) return;
    engine::Ref<LevelsGeneratorCatalog> self(this);
    // Widened before adding, so that an index at the 32-bit maximum does not overflow; the range
    // test below then runs before the cast back.
    const std::int64_t next = std::int64_t{currentLevelIndex} + 1;
    // The starting run is used while the next index still fits it, and also when there is no
    // random run to go on to. With 5 starting entries, index 3 leads to 4 in the starting run, and
    // index 4 leads on to the random run.
    if ((next <= std::numeric_limits<std::int32_t>::max() && startingLevelTemplatesQueue.IsFits(static_cast<std::int32_t>(next))) ||
        randomLevelTemplatesQueue.IsEmpty()) {
        SpawnThen(startingLevelTemplatesQueue.SelectNextLevelTemplate(), "the next starting level", [self] {
            self->currentLevelIndex = self->startingLevelTemplatesQueue.CurrentLevelIndex();
            self->Save();
        });
        return;
    }
    SpawnThen(randomLevelTemplatesQueue.SelectNextLevelTemplate(), "the next random level", [self] {
        // Turns the random queue's own index into the shared one: with 5 starting entries, random
        // entry 2 is stored as 7. Load undoes this by subtracting the same count.
        self->currentLevelIndex = self->StartingLevelTemplatesCount() + self->randomLevelTemplatesQueue.CurrentLevelIndex();
        self->Save();
    });
}

// Spawns the queue's current entry without advancing either queue. The index is read back from the
// queue afterwards, so the saved value agrees with the entry the queue holds. With both runs
// empty, the task is already complete and nothing is saved.
engine::Task<> LevelsGeneratorCatalog::RespawnCurrentLevel() {
    if (IsEmpty()) return engine::Task<>::FromResult();
    engine::Ref<LevelsGeneratorCatalog> self(this);
    if (startingLevelTemplatesQueue.IsFits(currentLevelIndex)) {
        return SpawnThen(startingLevelTemplatesQueue.CurrentLevel(), "the current starting level", [self] {
            self->currentLevelIndex = self->startingLevelTemplatesQueue.CurrentLevelIndex();
            self->Save();
        });
    }
    return SpawnThen(randomLevelTemplatesQueue.CurrentLevel(), "the current random level", [self] {
        self->currentLevelIndex = self->StartingLevelTemplatesCount() + self->randomLevelTemplatesQueue.CurrentLevelIndex();
        self->Save();
    });
}

engine::Task<> LevelsGeneratorCatalog::SpawnStartingLevel(std::int32_t startingLevelIndex) {
    if (IsEmpty()) return engine::Task<>::FromResult();
    // An index outside the run spawns nothing, yet it still saves the present place and returns a
    // completed task, so success does not prove that a level was spawned.
    if (!startingLevelTemplatesQueue.IsFits(startingLevelIndex)) {
        Save();
        return engine::Task<>::FromResult();
    }
    // The index changes before the load, while the level number and the save wait for its success.
    currentLevelIndex = startingLevelIndex;
    engine::Ref<LevelsGeneratorCatalog> self(this);
    return SpawnThen(&startingLevelTemplatesQueue.SelectLevelTemplateBy(startingLevelIndex), "a starting level",
                     [self, startingLevelIndex] {
                         // Numbers start from 1 and indices from 0, so starting level 2 gets
                         // number 3.
                         self->currentLevelNumber = startingLevelIndex + 1;
                         self->Save();
                     });
}

engine::Task<> LevelsGeneratorCatalog::SpawnRandomLevel(std::int32_t randomLevelIndex) {
    if (IsEmpty()) return engine::Task<>::FromResult();
    if (!randomLevelTemplatesQueue.IsFits(randomLevelIndex)) {
        Save();
        return engine::Task<>::FromResult();
    }
    // The sum is taken in 64 bits and clamped. The level number is left as it was, unlike in
    // SpawnStartingLevel.
    currentLevelIndex = ToInt32(std::int64_t{StartingLevelTemplatesCount()} + randomLevelIndex);
    engine::Ref<LevelsGeneratorCatalog> self(this);
    return SpawnThen(&randomLevelTemplatesQueue.SelectLevelTemplateBy(randomLevelIndex), "a random level",
                     [self] { self->Save(); });
}

// Wraps Spawn with logging and a follow-up step. The follow-up runs before the returned task
// completes, so a caller waiting on that task finds the index and the record already updated. A
// null reference gives a failed task.
engine::Task<> LevelsGeneratorCatalog::SpawnThen(const AssetRef* reference, const char* what,
                                                 std::function<void()> afterSpawn) {
    if (!reference) {
        engine::Log::Error("LevelsGeneratorCatalog on '{}': there is no entry for {} to spawn.", Name(), what);
        return engine::Task<>::FromError("no level entry to spawn");
    }
    engine::TaskCompletionSource<> source;
    engine::Ref<LevelsGeneratorCatalog> self(this);
    // The name and GUID are copied because the generator may be gone when the load ends and the
    // failure must still be logged. The text in what is kept as a bare pointer, so callers must
    // pass string literals.
    const std::string name = Name();
    const std::string guid = reference->AssetGUID;
    Spawn(*reference).Then([self, source, afterSpawn, name, guid, what](const engine::Task<>& spawned) mutable {
        if (spawned.IsFailed()) {
            engine::Log::Error("LevelsGeneratorCatalog on '{}': {} ({}) was not spawned: {}", name, what, guid,
                               spawned.Error());
            source.TrySetFailed(spawned.Error());
            return;
        }
        // The follow-ups use their own Ref to the generator without testing it; this check covers
        // them.
        if (self && afterSpawn) afterSpawn();
        source.TrySetResult();
    });
    return source.GetTask();
}

// The returned task fails for a missing provider, a failed load, a template without a Level or a
// generator destroyed meanwhile. In each of these cases Replace is not reached and the previous
// level stays.
engine::Task<> LevelsGeneratorCatalog::Spawn(const AssetRef& reference) {
    if (!assetsProvider) return engine::Task<>::FromError("there is no assets provider to load the level with");
    engine::TaskCompletionSource<> source;
    engine::Ref<LevelsGeneratorCatalog> self(this);
    assetsProvider->InstantiateAsync<Level>(reference, InjectionMethod::ClassHierarchy)
        .Then([self, source, reference](const engine::Task<Level*>& loaded) mutable {
            if (loaded.IsFailed()) {
                source.TrySetFailed(loaded.Error());
                return;
            }
            Level* level = loaded.Result();
            if (!level) {
                source.TrySetFailed("the template has no Level at its root");
                return;
            }
            // The clone already exists but has no owner any more, so it is destroyed here rather
            // than left in the scene.
            if (!self) {
                engine::Object::Destroy(&level->GetGameObject());
                source.TrySetFailed("the levels generator was destroyed during the load");
                return;
            }
            self->Replace(*level, reference);
            source.TrySetResult();
        });
    return source.GetTask();
}

// A level found by Initialize has no stored reference, so it is destroyed without a release. The
// event comes last, when the new level and reference are set, but still before SpawnThen's
// follow-up: during SpawnNextLevel, listeners see the old currentLevelIndex.
void LevelsGeneratorCatalog::Replace(Level& level, const AssetRef& reference) {
    if (Level* previous = currentLevel.Get()) engine::Object::Destroy(&previous->GetGameObject());
    if (currentLevelReference && assetsProvider) assetsProvider->Release(*currentLevelReference);
    currentLevel = &level;
    currentLevelReference = reference;
    isLevelSpawned = true;
    onLevelSpawned.Raise(&level);
}

void LevelsGeneratorCatalog::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "StartingLevelTemplatesQueue", startingLevelTemplatesQueue);
    engine::Field(v, "RandomLevelTemplatesQueue", randomLevelTemplatesQueue);
}

REGISTER_INJECTION(LevelsGeneratorCatalog, void)
ENGINE_REGISTER_TYPE(LevelsGeneratorCatalog, "LevelsGeneratorCatalog", "Behaviour")

// The place in the runs and the level object, or null without the service.
REGISTER_RUN_SUMMARY_SECTION("levels", []() -> nlohmann::json {
    ServicesLocator* locator = ServicesLocator::Instance();
    // The cast also gives null for another implementation of ILevelsGenerator, and the section is
    // then null as well.
    auto* levels = locator ? dynamic_cast<LevelsGeneratorCatalog*>(locator->GetService<ILevelsGenerator>()) : nullptr;
    if (!levels) return nullptr;
    Level* level = levels->CurrentLevel();
    return {{"index", levels->CurrentLevelIndex()},
            {"number", levels->CurrentLevelNumber()},
            {"spawned", levels->IsLevelSpawned()},
            {"level", level ? nlohmann::json(level->GetGameObject().Name()) : nlohmann::json(nullptr)},
            {"levelObjects", engine::GameObject::FindObjectsOfType<Level>().size()}};
});
