#pragma once
// Countdown texts and the date-time texts of saved timers. The device's local time is UTC.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/routines/Task.h"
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

    // The network time: the "date" header of the root page of a web server (a setting, "https://example.com/"
    // unless set), read as universal time and returned as local time.
    static void SetWebTimeServer(std::string url);
    static std::string WebTimeServer();
    // How long a request may take before it counts as a web error; 5 s unless set.
    static void SetWebTimeout(float seconds);
    // Blocks for the request. A web error gives the device's current time; a "date" header that is not of the
    // form "Tue, 05 Mar 2024 14:07:09 GMT" is a FormatException.
    static engine::DateTime GetDateTimeFromWeb();
    // False with the zero date-time on a web error or a header that does not parse.
    static bool TryToGetDateTimeFromWeb(engine::DateTime& dateTime);
    // The same without blocking: the request runs on a background thread (cancelled at exit, see BackgroundJobs)
    // and the task completes on the main thread.
    // A header that does not parse fails the first task with the format error's message.
    static engine::Task<engine::DateTime> GetDateTimeFromWebAsync();
    static engine::Task<std::pair<bool, engine::DateTime>> TryToGetDateTimeFromWebAsync();
    // The exact form "ddd, dd MMM yyyy HH:mm:ss 'GMT'" in the invariant culture; the day name must match the
    // date. Anything else is a FormatException.
    static engine::DateTime DateTimeFromHttpDate(std::string_view text);
};
