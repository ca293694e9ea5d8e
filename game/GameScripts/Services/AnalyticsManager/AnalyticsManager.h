#pragma once
// The analytics reporting over the engine's analytics service. Nothing it meets while building an event (a
// missing config entry, a block it cannot fill, a currency it cannot read) reaches its caller: the event is
// dropped with an error naming it.
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/services/AnalyticsEvent.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"
#include "game/GameScripts/Services/AnalyticsManager/IAnalyticsManager.h"

class ICurrencyManager;
class IConfigsProvider;
class IPlayerProgressManager;

class AnalyticsManager : public IAnalyticsManager {
public:
    using AnalyticsEvent = engine::AnalyticsEvent;

    void Construct(IConfigsProvider* configs, IPlayerProgressManager* progress, engine::Ref<ICurrencyManager> currencies);

    void Initialize(Action onComplete) override;
    bool IsReady() const override { return isReady; }
    void SendMissionEvent(MissionId id, EventMissionProgressionType type) override;
    void SendProgressionEvent(EventProgressionType type, EventLevelType levelType, AreaId area) override;
    void SendProgressionEvent(EventProgressionType type, EventLevelType levelType) override;

    // The last region of the areas config, walking from its end, whose saved state is Unlocked (Captured);
    // None when there is none.
    static AreaId GetLastUnlockedArea(IConfigsProvider& configs, IPlayerProgressManager& progress);
    static AreaId GetLastCapturedArea(IConfigsProvider& configs, IPlayerProgressManager& progress);

private:
    void OnInitialized(const Action& onComplete);
    // Builds the event named by the id's entry and sends it when ready.
    template <class Fill>
    void Send(AnalyticsEventId id, Fill&& fill);
    void AddAdditionalParameters(const AnalyticsEventsConfig::AnalyticsEventConfig& entry, AnalyticsEvent& event);

    IConfigsProvider* configsProvider = nullptr;
    IPlayerProgressManager* playerProgressManager = nullptr;
    engine::Ref<ICurrencyManager> currencyManager;
    engine::ScopedConnection initialized;
    bool isReady = false;
};
