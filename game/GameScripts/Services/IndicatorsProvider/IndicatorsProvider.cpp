/*
 * Clones indicators from the config's templates, parents them to the spy and tracks, per kind, how
 * many clones are still under way. AttachIndicatorToPlayer raises that count and starts the clone;
 * OnCloned lowers it, records the indicator and calls back. Removing an indicator, or a failed
 * clone, leads to ReleaseIfUnused, which gives the template back once no live indicator and no
 * running clone of that kind is left. The list holds handles that go empty when an indicator is
 * destroyed elsewhere, so code walking it has to allow for empty entries.
 */
#include "game/GameScripts/Services/IndicatorsProvider/IndicatorsProvider.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/events/Log.h"
#include "game/GameScripts/Characters/Core/Spy.h"
#include "game/GameScripts/Indicators/IndicatorsConfig.h"
#include "game/GameScripts/Infrastructure/Reporting/RunSummary.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Services/AssetsProvider/IAssetsProvider.h"
#include "game/GameScripts/Services/ConfigsProvider/IConfigsProvider.h"
#include "game/GameScripts/Services/GameFactory/IGameFactory.h"

void IndicatorsProvider::Construct(IConfigsProvider* configs, IGameFactory* factory, IAssetsProvider* assets) {
    configsProvider = configs;
    gameFactory = factory;
    assetsProvider = assets;
}

std::vector<Indicator*> IndicatorsProvider::Indicators() const {
    std::vector<Indicator*> live;
    for (const auto& indicator : indicators) {
        if (indicator) live.push_back(indicator.Get());
    }
    return live;
}

int IndicatorsProvider::CloningCount(IndicatorId id) const {
    auto it = cloning.find(id);
    return it == cloning.end() ? 0 : it->second;
}

void IndicatorsProvider::AttachIndicatorToPlayer(IndicatorId id, const Picker& pick, const std::string& typeName,
                                                 std::function<void(Indicator*)> callback) {
    if (!configsProvider || !assetsProvider) {
        engine::Log::Error("The {} indicator cannot be attached: the indicators service has not received its services.",
                           ToString(id));
        return;
    }
    // Looked up before the count is raised: if an unknown id throws here, no clone that never
    // started stays counted.
    const AssetRef reference = configsProvider->GetConfig<IndicatorsConfig>()->GetConfig(id).Template;
    ++cloning[id];
    std::weak_ptr<IndicatorsProvider*> weak = self;
    assetsProvider->InstantiateComponentAsync(reference, pick, typeName, InjectionMethod::ObjectHierarchy)
        .Then([weak, id, callback, typeName](const engine::Task<engine::Component*>& cloned) {
            // A component that is not an Indicator becomes null here and is handled like a failed
            // clone.
            auto* indicator = cloned.IsFailed() ? nullptr : dynamic_cast<Indicator*>(cloned.Result());
            auto owner = weak.lock();
            if (!owner) {
                // With the provider gone nothing would track this clone, so it is destroyed at
                // once.
                if (indicator) engine::Object::Destroy(&indicator->GetGameObject());
                return;
            }
            if (!indicator) {
                engine::Log::Error("The {} indicator ({}) could not be cloned{}{}", ToString(id), typeName,
                                   cloned.IsFailed() ? ": " : ".", cloned.IsFailed() ? cloned.Error() : "");
            }
            (*owner)->OnCloned(id, indicator, callback);
        });
}

void IndicatorsProvider::OnCloned(IndicatorId id, Indicator* indicator, const std::function<void(Indicator*)>& callback) {
    // Lowered first, so ReleaseIfUnused no longer counts this clone. With two clones of a kind
    // under way and none attached, the first failure takes the count from 2 to 1 and the template
    // stays; the second takes it to 0 and the template is released.
    --cloning[id];
    if (!indicator) {
        ReleaseIfUnused(id);
        return;
    }
    // Removal and the release check tell kinds apart by this id, so it is set before the indicator
    // is recorded.
    indicator->Id = id;
    ::Spy* spy = gameFactory ? gameFactory->Spy() : nullptr;
    if (spy) {
        indicator->GetTransform().SetParent(&spy->GetTransform(), false);
    } else {
        engine::Log::Warning("The {} indicator stays off the spy: there is no spy yet.", ToString(id));
    }
    // Recorded before the callback, so the callback can already remove the indicator it is given.
    indicators.emplace_back(indicator);
    if (callback) callback(indicator);
}

void IndicatorsProvider::DestroyAndRemoveIndicatorFromPlayer(Indicator* indicator) {
    if (!indicator) return;
    // Only pointers are compared, so an indicator that is not in the list is never dereferenced.
    auto it = std::find_if(indicators.begin(), indicators.end(),
                           [indicator](const engine::Ref<Indicator>& held) { return held.Get() == indicator; });
    if (it == indicators.end()) return;
    // The id is read while the indicator still exists, and the entry is erased before
    // ReleaseIfUnused, which could otherwise still find it and keep the template.
    const IndicatorId id = indicator->Id;
    indicators.erase(it);
    engine::Object::Destroy(&indicator->GetGameObject());
    ReleaseIfUnused(id);
}

void IndicatorsProvider::ReleaseIfUnused(IndicatorId id) {
    if (CloningCount(id) > 0) return;
    for (const auto& held : indicators) {
        if (held && held->Id == id) return;
    }
    // The config lookup can throw; catching it here lets the removal or failed clone that led here
    // finish normally.
    try {
        assetsProvider->Release(configsProvider->GetConfig<IndicatorsConfig>()->GetConfig(id).Template);
    } catch (const std::exception& e) {
        engine::Log::Error("The template of the {} indicator could not be released: {}", ToString(id), e.what());
    }
}

void IndicatorsProvider::Clear() {
    for (auto it = indicators.rbegin(); it != indicators.rend(); ++it) {
        if (*it) engine::Object::Destroy(&(*it)->GetGameObject());
    }
    indicators.clear();
}

// The attached indicators by kind.
REGISTER_RUN_SUMMARY_SECTION("indicators", []() -> nlohmann::json {
    ServicesLocator* locator = ServicesLocator::Instance();
    auto* provider = locator ? dynamic_cast<IndicatorsProvider*>(locator->GetService<IIndicatorsProvider>()) : nullptr;
    if (!provider) return nullptr;
    nlohmann::json kinds = nlohmann::json::object();
    for (Indicator* indicator : provider->Indicators()) {
        const std::string kind = ToString(indicator->Id);
        // A kind not yet listed starts from 0, so three indicators of one kind count 1, 2, 3.
        kinds[kind] = kinds.value(kind, 0) + 1;
    }
    return kinds;
});

REGISTER_INJECTION(IndicatorsProvider, void)
