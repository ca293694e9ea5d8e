#pragma once
// Sits beneath the services locator. Effects receive no services; their clones live under the container
// "Effects", which survives scene loads, at a parking point until they are first played.
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/routines/TaskCompletionSource.h"
#include "game/GameScripts/Effects/ParticlesEffect.h"
#include "game/GameScripts/Infrastructure/Common/AssetRef.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"
#include "game/GameScripts/Services/AssetsProvider/IAssetsProvider.h"
#include "game/GameScripts/Services/EffectsServices/IEffectsFactory.h"

class IConfigsProvider;

class EffectsFactory : public engine::Behaviour, public IEffectsFactory {
public:
    static inline const engine::Vector3 ParkingPoint{9999, 9999, 9999};

    void Initialize(std::function<void()> onComplete) override;
    bool IsReady() const override { return isReady; }
    engine::Task<ParticlesEffect*> GetEffect(EffectsId id) override;

    engine::Transform* EffectsContainer() const { return container.Get(); }
    // The ids whose effect is cached, in id order.
    std::vector<EffectsId> CachedIds() const;

    // Clones the template under the container, parked and inactive (no services: injection mode None); a
    // template without a T gives none.
    template <class T>
    engine::Task<T*> Spawn(const AssetRef& reference) {
        engine::TaskCompletionSource<T*> source;
        SpawnComponent(reference, engine::TypeNameOf<T>(), IAssetsProvider::Picker<T>())
            .Then([source](const engine::Task<engine::Component*>& done) mutable {
                if (done.IsFailed()) {
                    source.TrySetFailed(done.Error());
                } else {
                    source.TrySetResult(dynamic_cast<T*>(done.Result()));
                }
            });
        return source.GetTask();
    }
    // The same, with a callback in place of the task; a clone that fails calls nothing.
    template <class T>
    void Spawn(const AssetRef& reference, std::function<void(T*)> onSpawned) {
        Spawn<T>(reference).Then([onSpawned](const engine::Task<T*>& done) {
            if (onSpawned && !done.IsFailed()) onSpawned(done.Result());
        });
    }

private:
    INJECTION_ACCESS
    void Construct(IAssetsProvider* assets, IConfigsProvider* configs);

    engine::Routine Prewarm(std::function<void()> onComplete);
    // The clone under way for the id, or a new one; the effect is cached when it arrives.
    engine::Task<ParticlesEffect*> SpawnEffect(EffectsId id);
    engine::Task<engine::Component*> SpawnComponent(const AssetRef& reference, const std::string& typeName,
                                                    IAssetsProvider::ComponentPicker pick);
    // Made by Initialize, or by the first clone that comes before it.
    engine::Transform& Container();

    engine::Ref<engine::Transform> container;
    std::map<EffectsId, engine::Ref<ParticlesEffect>> effects;
    std::map<EffectsId, engine::Task<ParticlesEffect*>> spawning;
    IAssetsProvider* assetsProvider = nullptr;
    IConfigsProvider* configsProvider = nullptr;
    bool isReady = false;
};
