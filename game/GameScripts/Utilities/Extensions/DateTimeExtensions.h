#pragma once
// Countdown texts and the date-time texts of saved timers. The device's local time is UTC.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/time/DateTime.h"

class DateTimeExtensions {
public:
    // "mm:ss", or "hh:mm:ss" from an hour on; parts of a negative time carry their own sign ("-01:-01").
    static std::string SecondsToTimeString(std::int32_t seconds);
    // Floors each part: 59.9 gives "00:59", 3725.5 gives "01:02:05".
    static std::string SecondsToTimeString(float seconds);
    static float FromMinutesToSeconds(float minutes);
    // The round-trip text "2024-03-05T14:07:09.1234567Z".
    static std::string InvariantStringFromDateTime(engine::DateTime dateTime);
    // The empty text gives the zero date-time; a text that is not a round-trip text is a FormatException.
    // A time-zone offset is taken off, so the result is UTC.
    static engine::DateTime DateTimeFromInvariantString(std::string_view text);
};
