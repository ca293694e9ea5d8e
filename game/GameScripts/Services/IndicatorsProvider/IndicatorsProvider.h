#pragma once
// The indicators service. A kind's template is released when the last indicator of that kind goes and none of
// it is still being cloned, so that a clone under way never finds its template gone.
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"
#include "game/GameScripts/Services/IndicatorsProvider/IIndicatorsProvider.h"

class IAssetsProvider;
class IConfigsProvider;
class IGameFactory;

class IndicatorsProvider : public IIndicatorsProvider {
public:
    void Construct(IConfigsProvider* configs, IGameFactory* factory, IAssetsProvider* assets);

    void Clear() override;
    void DestroyAndRemoveIndicatorFromPlayer(Indicator* indicator) override;
    void AttachIndicatorToPlayer(IndicatorId id, const Picker& pick, const std::string& typeName,
                                 std::function<void(Indicator*)> callback) override;
    using IIndicatorsProvider::AttachIndicatorToPlayer;

    // The attached indicators that still live, in the order they were attached.
    std::vector<Indicator*> Indicators() const;
    int CloningCount(IndicatorId id) const;

private:
    void OnCloned(IndicatorId id, Indicator* indicator, const std::function<void(Indicator*)>& callback);
    void ReleaseIfUnused(IndicatorId id);

    IConfigsProvider* configsProvider = nullptr;
    IGameFactory* gameFactory = nullptr;
    IAssetsProvider* assetsProvider = nullptr;
    std::vector<engine::Ref<Indicator>> indicators;
    std::map<IndicatorId, int> cloning;
    // Continuations that outlive the provider (a registry torn down mid-clone) find it gone.
    std::shared_ptr<IndicatorsProvider*> self = std::make_shared<IndicatorsProvider*>(this);
};
