/*
 * Builds the world in two chained steps: SpawnCity clones the map, and only after it succeeds does
 * SpawnSpy clone the spy, since PlaceSpy may need the map's spawn point. Both use the Clone
 * helper, and a failure travels up through SpawnCityAndSpy to whichever Initialize was called. The
 * continuations fill the map and spy handles, which are null until then, so GetClosestToPlayerBase
 * and Save check for that. The spy's pose goes into the player's progress in Save and comes back
 * from it in PlaceSpy.
 */
#include "game/GameScripts/Services/GameFactory/GameFactory.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/events/Log.h"
#include "engine/routines/TaskCompletionSource.h"
#include "game/GameScripts/Buildings/TownHall.h"
#include "game/GameScripts/Characters/Configs/CharacterConfig.h"
#include "game/GameScripts/Characters/Configs/CharactersConfig.h"
#include "game/GameScripts/Characters/Core/Spy.h"
#include "game/GameScripts/Configs/GameConfig.h"
#include "game/GameScripts/Infrastructure/Reporting/RunSummary.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Levels/Area.h"
#include "game/GameScripts/Levels/Map.h"
#include "game/GameScripts/Services/AssetsProvider/IAssetsProvider.h"
#include "game/GameScripts/Services/ConfigsProvider/IConfigsProvider.h"
#include "game/GameScripts/Services/PlayerProgressManager/IPlayerProgressManager.h"

REGISTER_INJECTION(GameFactory, void)

// Each region as it shows and as the record holds it, in the map's order; null before the city exists.
REGISTER_RUN_SUMMARY_SECTION("regions", [] {
    ServicesLocator* locator = ServicesLocator::Instance();
    IGameFactory* factory = locator ? locator->GetService<IGameFactory>() : nullptr;
    ::Map* map = factory ? factory->Map() : nullptr;
    auto* progress = locator ? locator->GetService<IPlayerProgressManager>() : nullptr;
    if (!map || !progress) return nlohmann::json();
    nlohmann::json regions = nlohmann::json::array();
    for (const auto& area : map->States()) {
        if (!area) continue;
        // A region the record does not hold is still listed, with its live state and a null saved
        // state.
        const auto saved = progress->PlayerProgress().Areas->GetAreaData(area->Id());
        regions.push_back({{"id", ToString(area->Id())},
                           {"state", ToString(area->CurrentAreaState())},
                           {"saved", saved ? nlohmann::json(ToString(saved->State)) : nlohmann::json()}});
    }
    return regions;
});

namespace {

// The clone of a template, as T; a failed load or a template without T fails with a text naming what failed.
template <class T>
engine::Task<T*> Clone(IAssetsProvider& assets, const AssetRef& reference, const std::string& what) {
    engine::TaskCompletionSource<T*> source;
    // Copies of the source share one outcome: completing the copy held by the continuation
    // completes the task returned here.
    engine::Task<T*> result = source.GetTask();
    assets.InstantiateAsync<T>(reference, InjectionMethod::ObjectHierarchy)
        .Then([source, what, guid = reference.AssetGUID](const engine::Task<T*>& done) mutable {
            if (done.IsFailed()) {
                source.TrySetFailed("GameFactory: the " + what + " (" + guid + ") could not be cloned: " + done.Error());
            } else if (!done.Result()) {
                // A load can succeed and still yield null when the template lacks the component.
                // Turning that into a failure lets SpawnCity and SpawnSpy store the result without
                // a null check of their own.
                source.TrySetFailed("GameFactory: the " + what + " template (" + guid + ") has no " +
                                    engine::TypeNameOf<T>() + ".");
            } else {
                source.TrySetResult(done.Result());
            }
        });
    return result;
}

// Compares the squared length, so a vector shorter than about 0.00001 counts as zero: (0.000001,
// 0, 0) gives 1e-12 and is zero, while (0.001, 0, 0) gives 1e-6 and is not.
bool IsZero(const engine::Vector3& v) { return v.SqrMagnitude() < 1e-10f; }

// Tests for four exact zeros, which describe no rotation. The identity rotation has w = 1, so it
// counts as a saved value.
bool IsZero(const engine::Quaternion& q) { return q.x == 0.0f && q.y == 0.0f && q.z == 0.0f && q.w == 0.0f; }

}  // namespace

void GameFactory::Construct(IAssetsProvider* assets, IConfigsProvider* configs, IPlayerProgressManager* progress) {
    assetsProvider = assets;
    configsProvider = configs;
    playerProgressManager = progress;
}

::Spy* GameFactory::Spy() const { return spy.Get(); }

::Map* GameFactory::Map() const { return map.Get(); }

TownHall* GameFactory::GetClosestToPlayerBase() const {
    if (!map) return nullptr;
    // Until the spy exists, the distance is measured from the world origin.
    const engine::Vector3 from = spy ? spy->GetGameObject().GetTransform().Position() : engine::Vector3::Zero;
    return map->GetClosestBase(from);
}

void GameFactory::Initialize(Action onComplete) {
    SpawnCityAndSpy().Then([onComplete](const engine::Task<>& done) {
        if (done.IsFailed()) {
            engine::Log::Error("{}", done.Error());
            return;
        }
        if (onComplete) onComplete();
    });
}

engine::Task<> GameFactory::Initialize() { return SpawnCityAndSpy(); }

engine::Task<> GameFactory::SpawnCityAndSpy() {
    engine::TaskCompletionSource<> source;
    engine::Task<> result = source.GetTask();
    // The weak pointer watches self, which goes away with the factory. Capturing this instead
    // would leave a late continuation with a dangling pointer.
    std::weak_ptr<GameFactory*> alive = self;
    SpawnCity().Then([source, alive](const engine::Task<>& city) mutable {
        // A failed city ends the chain here, so the spy's clone is never started and the caller
        // gets the city's error.
        if (city.IsFailed()) {
            source.TrySetFailed(city.Error());
            return;
        }
        auto factory = alive.lock();
        if (!factory) {
            source.TrySetFailed("GameFactory: the factory was gone before the spy was cloned.");
            return;
        }
        (*factory)->SpawnSpy().Then([source](const engine::Task<>& spy) mutable {
            if (spy.IsFailed()) {
                source.TrySetFailed(spy.Error());
            } else {
                source.TrySetResult();
            }
        });
    });
    return result;
}

engine::Task<> GameFactory::SpawnCity() {
    engine::TaskCompletionSource<> source;
    engine::Task<> result = source.GetTask();
    const AssetRef city = RequireService(configsProvider).GetConfig<GameConfig>()->City;
    std::weak_ptr<GameFactory*> alive = self;
    Clone<::Map>(RequireService(assetsProvider), city, "city").Then([source, alive](const engine::Task<::Map*>& done) mutable {
        auto factory = alive.lock();
        if (done.IsFailed() || !factory) {
            // When the clone failed and the factory is gone as well, the clone's own error is the
            // one reported.
            source.TrySetFailed(done.IsFailed() ? done.Error() : "GameFactory: the factory was gone before the city was cloned.");
            return;
        }
        (*factory)->map = done.Result();
        source.TrySetResult();
    });
    return result;
}

engine::Task<> GameFactory::SpawnSpy() {
    engine::TaskCompletionSource<> source;
    engine::Task<> result = source.GetTask();
    // The config's entry is a handle that can be empty, so it is checked before its template is
    // read, and an empty one becomes a failed task.
    CharacterConfig* config = RequireService(configsProvider).GetConfig<CharactersConfig>()->GetConfig(CharacterId::Spy).Get();
    if (!config) {
        source.TrySetFailed("GameFactory: the characters config's entry of Spy is not loaded.");
        return result;
    }
    std::weak_ptr<GameFactory*> alive = self;
    Clone<::Spy>(RequireService(assetsProvider), config->Template, "spy").Then([source, alive](const engine::Task<::Spy*>& done) mutable {
        auto factory = alive.lock();
        if (done.IsFailed() || !factory) {
            source.TrySetFailed(done.IsFailed() ? done.Error() : "GameFactory: the factory was gone before the spy was cloned.");
            return;
        }
        (*factory)->spy = done.Result();
        (*factory)->PlaceSpy();
        // Completed last. The spy has to be stored before PlaceSpy, which reads it, and whoever
        // waits on the task must find the spy already placed.
        source.TrySetResult();
    });
    return result;
}

// Needs the spy handle to be set, as it is dereferenced unchecked; the map may be missing.
// Position and rotation are decided separately: a saved position of (12, 0, 5) with an all-zero
// rotation keeps that position and takes only its facing from the spawn point.
void GameFactory::PlaceSpy() {
    const auto& progress = RequireService(playerProgressManager).PlayerProgress();
    engine::Transform& pose = spy->GetGameObject().GetTransform();
    engine::Transform* start = map ? map->InitialSpawnPoint() : nullptr;
    // A missing spawn point matters only if at least one part of the pose has to come from it;
    // with both parts saved nothing is logged.
    if (!start && (IsZero(progress.PlayerPosition) || IsZero(progress.PlayerRotation))) {
        engine::Log::Error("GameFactory: the city has no initial spawn point; the spy stays where its template puts it.");
    }
    if (!IsZero(progress.PlayerPosition)) {
        pose.SetPosition(progress.PlayerPosition);
    } else if (start) {
        pose.SetPosition(start->Position());
    }
    if (!IsZero(progress.PlayerRotation)) {
        pose.SetRotation(progress.PlayerRotation);
    } else if (start) {
        pose.SetRotation(start->Rotation());
    }
}

void GameFactory::Save() {
    if (!spy) return;
    // Taken by reference, because the pose must land in the progress object itself; a copy would
    // lose it.
    auto& progress = RequireService(playerProgressManager).PlayerProgress();
    const engine::Transform& pose = spy->GetGameObject().GetTransform();
    progress.PlayerPosition = pose.Position();
    progress.PlayerRotation = pose.Rotation();
}
