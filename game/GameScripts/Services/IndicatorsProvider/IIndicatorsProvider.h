#pragma once
// Clones indicators of a kind from the indicators config, hangs them on the spy and destroys them again. An
// indicator's handle reads none once it is gone, so removing one twice, or one already destroyed, does nothing.
#include <functional>

#include "engine/core/Component.h"
#include "game/GameScripts/Indicators/Indicator.h"
#include "game/GameScripts/Indicators/IndicatorId.h"
#include "game/GameScripts/Infrastructure/Services/IService.h"

class IIndicatorsProvider : public IService {
public:
    using Picker = std::function<engine::Component*(engine::GameObject&)>;

    // Destroys every attached indicator, last first; no template is released.
    virtual void Clear() = 0;
    virtual void DestroyAndRemoveIndicatorFromPlayer(Indicator* indicator) = 0;
    // The callback runs with the clone once it hangs on the spy; an id without a config entry raises the
    // missing-key error, and a clone that fails never calls back.
    virtual void AttachIndicatorToPlayer(IndicatorId id, const Picker& pick, const std::string& typeName,
                                         std::function<void(Indicator*)> callback) = 0;

    template <class T>
    void AttachIndicatorToPlayer(IndicatorId id, std::function<void(T*)> callback) {
        AttachIndicatorToPlayer(
            id, [](engine::GameObject& o) -> engine::Component* { return o.GetComponent<T>(); },
            engine::TypeNameOf<T>(), [callback](Indicator* indicator) {
                if (callback) callback(dynamic_cast<T*>(indicator));
            });
    }
};
