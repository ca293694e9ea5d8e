/*
 * Runs a start-up that ends in BecomeReady, which the readiness delay calls some frames after
 * Initialize. Listeners that come before that wait in an event; later ones are called on the spot.
 * The three level notifications share one helper, which logs and journals them whether or not the
 * SDK is ready and leaves their completion action to the world.
 */
#include "engine/services/PublisherSdk.h"

#include "engine/events/Exceptions.h"
#include "engine/events/Log.h"

namespace engine {

PublisherSdk::PublisherSdk() : journal("publisher-sdk", "publisher-sdk.jsonl") {}

const char* PublisherSdk::LevelTypeName(LevelType type) {
    switch (type) {
        case LevelType::Regular: return "Regular";
        case LevelType::Bonus: return "Bonus";
        case LevelType::Tutorial: return "Tutorial";
        case LevelType::Boss: return "Boss";
    }
    // Reached only by a value outside the enum; the notification still goes through under this
    // name.
    return "Unknown";
}

void PublisherSdk::AddReadyListener(std::function<void()> listener) {
    // An empty function is dropped before the journal entry, so it leaves no record.
    if (!listener) return;
    journal.Append("AddReadyListener");
    if (IsReady()) {
        CallGuarded("a publisher SDK ready listener", listener);
        return;
    }
    // Each listener is its own callback: one that throws does not keep the others from hearing it.
    readyListeners.Subscribe(
        [listener = std::move(listener)] { CallGuarded("a publisher SDK ready listener", listener); });
}

void PublisherSdk::Initialize() { Initialize({}); }

void PublisherSdk::Initialize(const std::map<std::string, std::string>& parameters) {
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    if (!parameters.empty()) fields["parameters"] = parameters;
    // Journalled before the start is tried, so an ignored repeat call still leaves its own record.
    journal.Append("Initialize", fields);
    // The delay marks itself ready before it calls BecomeReady, so a listener that adds another
    // listener from there has it called at once. With the default 3 frames the delay asks the
    // world for a completion after 4, because the requesting frame does not count.
    if (!delay.Start([this] { BecomeReady(); })) {
        Log::Warning("Publisher SDK: Initialize was already called; the second call is ignored.");
        return;
    }
    Log::Info("Publisher SDK: initialising");
}

void PublisherSdk::BecomeReady() {
    Log::Info("Publisher SDK: ready");
    journal.Append("Ready");
    // Called once: a listener added from now on runs at once.
    readyListeners.Raise();
    readyListeners.Clear();
}

void PublisherSdk::NotifyLevelStarted(LevelType type, std::int64_t level, std::function<void()> onComplete,
                                      const std::string& customText) {
    Notify("NotifyLevelStarted", type, level, std::move(onComplete), customText);
}

void PublisherSdk::NotifyLevelCompleted(LevelType type, std::int64_t level, std::function<void()> onComplete,
                                        const std::string& customText) {
    Notify("NotifyLevelCompleted", type, level, std::move(onComplete), customText);
}

void PublisherSdk::NotifyLevelFailed(LevelType type, std::int64_t level, std::function<void()> onComplete,
                                     const std::string& customText) {
    Notify("NotifyLevelFailed", type, level, std::move(onComplete), customText);
}

void PublisherSdk::Notify(const char* call, LevelType type, std::int64_t level, std::function<void()> onComplete,
                          const std::string& customText) {
    if (!IsReady()) Log::Warning("Publisher SDK: {} before the SDK is ready.", call);
    Log::Info("Publisher SDK: {} {} level {} '{}'", call, LevelTypeName(type), level, customText);
    // The journal holds only whether an action was given. That is read here because the move below
    // empties onComplete.
    journal.Append(call, {{"levelType", LevelTypeName(type)},
                          {"level", level},
                          {"customText", customText},
                          {"completionAction", static_cast<bool>(onComplete)}});
    // The action completes in a later frame's completion step, however the notification was asked.
    if (onComplete) {
        World::Get().CompleteAfter(1, [action = std::move(onComplete)] {
            CallGuarded("a publisher SDK completion action", action);
        });
    }
}

}  // namespace engine
