/*
 * Clones particle effects on request and keeps one per id for reuse. A request goes from GetEffect
 * to the cache and, on a miss, to SpawnEffect, which joins a clone under way or starts one through
 * Spawn and SpawnComponent. The finished clone is parked, its id leaves the spawning map, the
 * effect enters the cache, and the shared task hands it to everyone waiting. Prewarm drives the
 * same cloning at start-up and raises the ready flag at its end even when clones failed. Construct
 * has to supply both providers before a clone can succeed.
 */
#include "game/GameScripts/Services/EffectsServices/EffectsFactory.h"

#include <exception>
#include <memory>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "game/GameScripts/Infrastructure/Reporting/RunSummary.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Effects/EffectsConfig.h"
#include "game/GameScripts/Services/ConfigsProvider/IConfigsProvider.h"

void EffectsFactory::Construct(IAssetsProvider* assets, IConfigsProvider* configs) {
    assetsProvider = assets;
    configsProvider = configs;
}

// Made on first use, so a clone requested before Initialize still has a parent. It is kept across
// scene loads because the cached effects hang beneath it and would otherwise go with the scene.
engine::Transform& EffectsFactory::Container() {
    if (!container) {
        engine::GameObject* effectsRoot = engine::GameObject::Create("Effects");
        engine::SceneManager::DontDestroyOnLoad(*effectsRoot);
        container = &effectsRoot->GetTransform();
    }
    return *container;
}

void EffectsFactory::Initialize(std::function<void()> onComplete) {
    Container();
    StartRoutine(Prewarm(std::move(onComplete)), "effects prewarm");
}

engine::Routine EffectsFactory::Prewarm(std::function<void()> onComplete) {
    // The ids are gathered before the first co_await, so no iterator into the config is held while
    // the routine is suspended.
    std::vector<EffectsId> prewarmed;
    try {
        for (const auto& [id, entry] : RequireService(configsProvider).GetConfig<EffectsConfig>()->Configs()) {
            if (entry.Prewarm) prewarmed.push_back(id);
        }
    } catch (const std::exception& e) {
        // Start-up waits for the effects: without their config there is nothing to prewarm, not a hang.
        engine::Log::Error("EffectsFactory on '{}': the effects config cannot be read, nothing is prewarmed: {}",
                           Name(), e.what());
    }
    // One after another, never two at once.
    for (EffectsId id : prewarmed) {
        engine::Task<ParticlesEffect*> done = co_await SpawnEffect(id);
        if (done.IsFailed()) {
            engine::Log::Error("EffectsFactory: the effect {} was not prewarmed and is skipped: {}", ToString(id),
                               done.Error());
        }
    }
    // Set before the callback, so that code run from onComplete already sees IsReady as true.
    isReady = true;
    if (onComplete) onComplete();
}

engine::Task<ParticlesEffect*> EffectsFactory::GetEffect(EffectsId id) {
    auto cached = effects.find(id);
    // An entry whose effect has been destroyed reads as empty and counts as a miss; the new clone
    // then replaces it.
    if (cached != effects.end() && cached->second) return engine::Task<ParticlesEffect*>::FromResult(cached->second.Get());
    return SpawnEffect(id);
}

engine::Task<ParticlesEffect*> EffectsFactory::SpawnEffect(EffectsId id) {
    // A second request while the clone is under way joins it, so no second clone is left behind uncached.
    if (auto pending = spawning.find(id); pending != spawning.end()) return pending->second;
    AssetRef reference;
    try {
        reference = RequireService(configsProvider).GetConfig<EffectsConfig>()->GetConfig(id).Template;
    } catch (const std::exception& e) {
        engine::Log::Error("EffectsFactory: the effect {} has no template: {}", ToString(id), e.what());
        return engine::Task<ParticlesEffect*>::FromError(e.what());
    }
    engine::TaskCompletionSource<ParticlesEffect*> source;
    // Registered before the clone starts. If the clone completes at once, the erase in the
    // continuation must find this entry; added afterwards, a finished task would stay in the map
    // and later requests would join it.
    spawning.emplace(id, source.GetTask());
    engine::Ref<EffectsFactory> self(this);
    Spawn<ParticlesEffect>(reference).Then([self, id, source](const engine::Task<ParticlesEffect*>& done) mutable {
        if (!self) {
            source.TrySetFailed("the effects factory is gone");
            return;
        }
        // Erased before the outcome is examined, so after a failure the next request for the id
        // starts a new clone instead of joining the failed one.
        self->spawning.erase(id);
        ParticlesEffect* effect = done.IsFailed() ? nullptr : done.Result();
        if (!effect) {
            std::string why = done.IsFailed() ? done.Error() : "its template has no ParticlesEffect";
            engine::Log::Error("EffectsFactory: the effect {} could not be cloned: {}", ToString(id), why);
            source.TrySetFailed(why);
            return;
        }
        // Cached before the task completes, so a waiter that asks for the same id again from its
        // continuation gets this effect.
        self->effects[id] = effect;
        source.TrySetResult(effect);
    });
    return source.GetTask();
}

engine::Task<engine::Component*> EffectsFactory::SpawnComponent(const AssetRef& reference, const std::string& typeName,
                                                                IAssetsProvider::ComponentPicker pick) {
    if (!assetsProvider) {
        engine::Log::Error("EffectsFactory on '{}': no assets provider, the effect {} cannot be cloned.", Name(),
                           reference.AssetGUID);
        return engine::Task<engine::Component*>::FromError("no assets provider");
    }
    // The caller's task completes only after the clone has been parented, parked and deactivated,
    // so no waiter receives a half-prepared clone.
    engine::TaskCompletionSource<engine::Component*> source;
    engine::Ref<EffectsFactory> self(this);
    assetsProvider->InstantiateComponentAsync(reference, std::move(pick), typeName, InjectionMethod::None)
        .Then([self, source](const engine::Task<engine::Component*>& done) mutable {
            engine::Component* clone = done.IsFailed() ? nullptr : done.Result();
            if (!clone) {
                source.TrySetFailed(done.IsFailed() ? done.Error() : "the clone has no such component");
                return;
            }
            // Without the factory there is no container or cache to hold the clone, so it is
            // destroyed here rather than left in the scene.
            if (!self) {
                engine::Object::Destroy(&clone->GetGameObject());
                source.TrySetFailed("the effects factory is gone");
                return;
            }
            engine::Transform& transform = clone->GetTransform();
            transform.SetParent(&self->Container(), false);
            // Set after the parent, so the change of parent cannot move the clone off the parking
            // point.
            transform.SetPosition(ParkingPoint);
            clone->GetGameObject().SetActive(false);
            source.TrySetResult(clone);
        });
    return source.GetTask();
}

std::vector<EffectsId> EffectsFactory::CachedIds() const {
    std::vector<EffectsId> ids;
    for (const auto& [id, effect] : effects) {
        if (effect) ids.push_back(id);
    }
    return ids;
}

REGISTER_INJECTION(EffectsFactory, void)
ENGINE_REGISTER_TYPE(EffectsFactory, "EffectsFactory", "Behaviour")

// Whether the prewarm has finished and which effects are cached, or null without the service.
REGISTER_RUN_SUMMARY_SECTION("effects", []() -> nlohmann::json {
    ServicesLocator* locator = ServicesLocator::Instance();
    // The cast gives null for a missing locator, a missing service and another implementation
    // alike, so one check covers all three.
    auto* factory = dynamic_cast<EffectsFactory*>(locator ? locator->GetService<IEffectsFactory>() : nullptr);
    if (!factory) return nullptr;
    nlohmann::json cached = nlohmann::json::array();
    for (EffectsId id : factory->CachedIds()) cached.push_back(ToString(id));
    return {{"ready", factory->IsReady()}, {"cached", cached}};
});
