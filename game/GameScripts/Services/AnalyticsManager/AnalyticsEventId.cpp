/*
 * Names event ids as text. AnalyticsEventConfig::EventName derives the sent event's name from it,
 * so renaming here renames the event.
 */
#include "game/GameScripts/Services/AnalyticsManager/AnalyticsEventId.h"

std::string ToString(AnalyticsEventId id) {
    switch (id) {
        case AnalyticsEventId::None: return "None";
        case AnalyticsEventId::LevelProgression: return "LevelProgression";
        case AnalyticsEventId::MissionProgression: return "MissionProgression";
    }
    return std::to_string(static_cast<std::int32_t>(id));
}
