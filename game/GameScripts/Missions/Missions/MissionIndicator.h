#pragma once
// The arrow a mission attaches to the spy toward a giver, for one run of its progress. The indicator is handed
// over a frame or more after the request: one handed over after Remove (the run ended) is removed at once.
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Ref.h"
#include "game/GameScripts/Services/IndicatorsProvider/IIndicatorsProvider.h"

template <class Kind>
class MissionIndicator {
public:
    // aim points the handed-over indicator at its target. The owner outlives the request or calls Remove.
    void Attach(IIndicatorsProvider& from, IndicatorId id, std::function<void(Kind&)> aim) {
        provider = &from;
        wanted = std::make_shared<bool>(true);
        std::weak_ptr<bool> run = wanted;
        from.AttachIndicatorToPlayer<Kind>(id, [this, run, source = &from, aim = std::move(aim)](Kind* attached) {
            if (run.expired()) {
                source->DestroyAndRemoveIndicatorFromPlayer(attached);
                return;
            }
            indicator = attached;
            if (attached) aim(*attached);
        });
    }
    // The indicator may have removed itself already: a handle gone reads none.
    void Remove() {
        wanted.reset();
        if (indicator && provider) provider->DestroyAndRemoveIndicatorFromPlayer(indicator.Get());
        indicator = nullptr;
    }

private:
    IIndicatorsProvider* provider = nullptr;
    engine::Ref<Kind> indicator;
    std::shared_ptr<bool> wanted;  // expires with the run that asked for the indicator
};
