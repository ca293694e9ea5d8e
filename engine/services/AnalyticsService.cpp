/*
 * Keeps recorded events in memory and writes them to the log and a journal. Initialisation runs
 * through a delay, whose callback logs, journals and then raises OnInitialized. Parameter values
 * are turned into JSON for the journal and into plain text for the log.
 */
#include "engine/services/AnalyticsService.h"

#include <string>

#include "engine/events/Exceptions.h"
#include "engine/events/Log.h"

namespace engine {
namespace {

nlohmann::ordered_json ToJson(const AnalyticsEvent::Value& value) {
    return std::visit([](const auto& v) { return nlohmann::ordered_json(v); }, value);
}

std::string ToText(const AnalyticsEvent::Value& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<T, bool>) {
                return v ? "true" : "false";
            } else {
                return fmt::format("{}", v);
            }
        },
        value);
}

}  // namespace

AnalyticsService::AnalyticsService() : journal("analytics", "analytics.jsonl") { delay.SetFrames(DefaultReadyFrames); }

void AnalyticsService::InitializeAsync() {
    journal.Append("InitializeAsync");
    // The request is journalled before this check, so a refused second call still leaves its
    // journal line.
    if (!delay.Start([this] { CompleteInitialization(); })) {
        Log::Warning("Analytics: initialisation was already asked for; the second request is ignored.");
        return;
    }
    Log::Info("Analytics: initialising");
}

void AnalyticsService::CompleteInitialization() {
    Log::Info("Analytics: initialised");
    journal.Append("Initialized");
    // Raised last, so handlers run once the log and journal already show the initialisation.
    CallGuarded("the analytics initialised event", [&] { OnInitialized.Raise(); });
}

void AnalyticsService::StartDataCollection() {
    collecting = true;
    Log::Info("Analytics: data collection started");
    journal.Append("StartDataCollection");
}

void AnalyticsService::RecordEvent(const AnalyticsEvent& event) {
    // An early event only draws this warning; it is still stored and journalled.
    if (!IsInitialized()) Log::Warning("Analytics: event '{}' recorded before the service is initialised.", event.Name());
    recorded.push_back(event);

    nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
    nlohmann::ordered_json kinds = nlohmann::ordered_json::object();
    std::string text;
    for (const auto& p : event.Parameters()) {
        parameters[p.name] = ToJson(p.value);
        // JSON does not tell an int 5 from a long 5, so the kind is written separately under the
        // same name.
        kinds[p.name] = AnalyticsEvent::KindName(p.value);
        // The text is empty only before the first parameter, so level 3 and won true give
        // "level=3, won=true".
        text += fmt::format("{}{}={}", text.empty() ? "" : ", ", p.name, ToText(p.value));
    }
    Log::Info("Analytics: event '{}' ({})", event.Name(), text);
    journal.Append("RecordEvent", {{"name", event.Name()}, {"parameters", parameters}, {"kinds", kinds}});
}

}  // namespace engine
