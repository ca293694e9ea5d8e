#include "game/GameScripts/Utilities/Extensions/DateTimeExtensions.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/events/Exceptions.h"
#include "game/GameScripts/Utilities/Extensions/MathExtensions.h"
#include "game/GameScripts/Utilities/Extensions/NumberFormat.h"

namespace {

std::string TimeText(std::int64_t h, std::int64_t m, std::int64_t s) {
    if (h == 0) return fmt::format("{}:{}", NumberFormat::TwoDigits(m), NumberFormat::TwoDigits(s));
    return fmt::format("{}:{}:{}", NumberFormat::TwoDigits(h), NumberFormat::TwoDigits(m), NumberFormat::TwoDigits(s));
}

// Reads `count` decimal digits at `pos`; false when any is missing.
bool ReadDigits(std::string_view text, std::size_t pos, int count, int& value) {
    if (pos + count > text.size()) return false;
    value = 0;
    for (int i = 0; i < count; ++i) {
        char c = text[pos + i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

[[noreturn]] void NotRoundTrip(std::string_view text) {
    throw engine::FormatException(fmt::format("String '{}' was not recognized as a valid DateTime.", text));
}

}  // namespace

std::string DateTimeExtensions::SecondsToTimeString(std::int32_t seconds) {
    std::int64_t s = seconds;
    return TimeText(s / 3600, (s % 3600) / 60, s % 60);
}

std::string DateTimeExtensions::SecondsToTimeString(float seconds) {
    std::int32_t h = MathExtensions::ToInt32Saturated(std::floor(seconds / 3600.0f));
    std::int32_t m = MathExtensions::ToInt32Saturated(std::floor(std::fmod(seconds, 3600.0f) / 60.0f));
    std::int32_t s = MathExtensions::ToInt32Saturated(std::floor(std::fmod(seconds, 60.0f)));
    return TimeText(h, m, s);
}

float DateTimeExtensions::FromMinutesToSeconds(float minutes) { return minutes * 60.0f; }

std::string DateTimeExtensions::InvariantStringFromDateTime(engine::DateTime t) {
    std::int64_t fraction = t.Ticks() % engine::TimeSpan::TicksPerSecond;
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}Z", t.Year(), t.Month(), t.Day(), t.Hour(),
                       t.Minute(), t.Second(), fraction);
}

engine::DateTime DateTimeExtensions::DateTimeFromInvariantString(std::string_view text) {
    if (text.empty()) return engine::DateTime::MinValue;
    // yyyy-MM-ddTHH:mm:ss.fffffff then nothing, "Z" or an offset +hh:mm / -hh:mm.
    int year, month, day, hour, minute, second, fraction;
    if (text.size() < 27 || !ReadDigits(text, 0, 4, year) || text[4] != '-' || !ReadDigits(text, 5, 2, month) ||
        text[7] != '-' || !ReadDigits(text, 8, 2, day) || text[10] != 'T' || !ReadDigits(text, 11, 2, hour) ||
        text[13] != ':' || !ReadDigits(text, 14, 2, minute) || text[16] != ':' ||
        !ReadDigits(text, 17, 2, second) || text[19] != '.' || !ReadDigits(text, 20, 7, fraction)) {
        NotRoundTrip(text);
    }
    std::string_view zone = text.substr(27);
    std::int64_t offsetTicks = 0;
    if (zone.size() == 6 && (zone[0] == '+' || zone[0] == '-') && zone[3] == ':') {
        int offsetHours, offsetMinutes;
        if (!ReadDigits(zone, 1, 2, offsetHours) || !ReadDigits(zone, 4, 2, offsetMinutes) || offsetHours > 14 ||
            offsetMinutes > 59) {
            NotRoundTrip(text);
        }
        offsetTicks = (offsetHours * engine::TimeSpan::TicksPerHour + offsetMinutes * engine::TimeSpan::TicksPerMinute) *
                      (zone[0] == '-' ? -1 : 1);
    } else if (!zone.empty() && zone != "Z") {
        NotRoundTrip(text);
    }
    try {
        engine::DateTime civil(year, month, day, hour, minute, second);
        return civil.AddTicks(fraction - offsetTicks);
    } catch (const engine::ArgumentOutOfRangeException&) {
        NotRoundTrip(text);
    }
}
