#pragma once
// The analytics service's stand-in: an asynchronous initialisation that reports on the main thread a few frames
// later, the start of data collection, and recorded events with typed parameters, each logged and journalled.
#include <vector>

#include "engine/core/World.h"
#include "engine/events/Event.h"
#include "engine/services/AnalyticsEvent.h"
#include "engine/services/ReadinessDelay.h"
#include "engine/services/ServiceJournal.h"

namespace engine {

class AnalyticsService : public WorldModule {
public:
    // Analytics only starts a local queue, so it is ready before the publisher SDK, which reaches its servers.
    static constexpr int DefaultReadyFrames = ReadinessDelay::DefaultFrames - 1;

    AnalyticsService();
    static AnalyticsService& Get() { return World::Get().Module<AnalyticsService>(); }

    // Raised once, on the main thread, when the initialisation started by InitializeAsync completes.
    Event<> OnInitialized;

    // Asking again while it runs or after it completed is logged and changes nothing.
    void InitializeAsync();
    bool IsInitialized() const { return delay.IsReady(); }
    void StartDataCollection();
    bool IsCollecting() const { return collecting; }
    // Events recorded before the initialisation completed are kept but warned about, as the real service
    // would queue or lose them.
    void RecordEvent(const AnalyticsEvent& event);

    ReadinessDelay& Delay() { return delay; }
    const std::vector<AnalyticsEvent>& Recorded() const { return recorded; }
    const ServiceJournal& Journal() const { return journal; }

private:
    void CompleteInitialization();

    ReadinessDelay delay;
    ServiceJournal journal;
    std::vector<AnalyticsEvent> recorded;
    bool collecting = false;
};

}  // namespace engine
