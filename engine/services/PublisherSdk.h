#pragma once
// The publisher SDK's stand-in: ready listeners called on the main thread a few frames after Initialize, and the
// level notifications (started, completed, failed), each logged and journalled.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/events/Event.h"
#include "engine/services/ReadinessDelay.h"
#include "engine/services/ServiceJournal.h"

namespace engine {

class PublisherSdk : public WorldModule {
public:
    enum class LevelType { Regular, Bonus, Tutorial, Boss };

    PublisherSdk();
    static PublisherSdk& Get() { return World::Get().Module<PublisherSdk>(); }

    // Called once when the SDK becomes ready; a listener added after that runs at once.
    void AddReadyListener(std::function<void()> listener);
    // A second call while it starts or after it is ready is logged and changes nothing.
    void Initialize();
    void Initialize(const std::map<std::string, std::string>& parameters);
    bool IsReady() const { return delay.IsReady(); }

    // The completion action, when given, runs on the main thread in the next frame's completion step.
    void NotifyLevelStarted(LevelType type, std::int64_t level, std::function<void()> onComplete = {},
                            const std::string& customText = {});
    void NotifyLevelCompleted(LevelType type, std::int64_t level, std::function<void()> onComplete = {},
                              const std::string& customText = {});
    void NotifyLevelFailed(LevelType type, std::int64_t level, std::function<void()> onComplete = {},
                           const std::string& customText = {});

    ReadinessDelay& Delay() { return delay; }
    const ServiceJournal& Journal() const { return journal; }
    static const char* LevelTypeName(LevelType type);

private:
    void BecomeReady();
    void Notify(const char* call, LevelType type, std::int64_t level, std::function<void()> onComplete,
                const std::string& customText);

    ReadinessDelay delay;
    ServiceJournal journal;
    Event<> readyListeners;
};

}  // namespace engine
