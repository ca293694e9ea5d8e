/*
 * Formats durations as clock text, converts date-times to and from fixed text layouts, and reads
 * the current time from a web server's date header. Both parsers check fixed character positions
 * first, then let the DateTime constructor reject impossible dates, and report either failure as a
 * FormatException. Requests copy the server and timeout under a mutex before they start, so later
 * changes do not touch them. The blocking calls use Fetch on the caller's thread; the async ones
 * use FetchInBackground, whose callback parses the response and completes the task on the main
 * thread.
 */
#include "game/GameScripts/Utilities/Extensions/DateTimeExtensions.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <memory>
#include <mutex>
#include <stop_token>

#include "engine/events/Exceptions.h"
#include "engine/events/Log.h"
#include "engine/routines/TaskCompletionSource.h"
#include "game/GameScripts/Utilities/BackgroundJobs.h"
#include "game/GameScripts/Utilities/Extensions/MathExtensions.h"
#include "game/GameScripts/Utilities/Extensions/NumberFormat.h"
#include "game/GameScripts/Utilities/Extensions/WebDateRequest.h"

namespace {

// The hour part is dropped only when it is exactly zero, so a negative hour keeps the three-part
// form.
std::string TimeText(std::int64_t h, std::int64_t m, std::int64_t s) {
    if (h == 0) return fmt::format("{}:{}", NumberFormat::TwoDigits(m), NumberFormat::TwoDigits(s));
    return fmt::format("{}:{}:{}", NumberFormat::TwoDigits(h), NumberFormat::TwoDigits(m), NumberFormat::TwoDigits(s));
}

// Reads `count` decimal digits at `pos`; false when any is missing.
bool ReadDigits(std::string_view text, std::size_t pos, int count, int& value) {
    if (pos + count > text.size()) return false;
    // A text that is too short leaves value untouched and a bad character leaves it partly built,
    // so callers may use it only after true.
    value = 0;
    for (int i = 0; i < count; ++i) {
        char c = text[pos + i];
        if (c < '0' || c > '9') return false;
        // Digits build up from the left: "305" gives 3, 30, 305. The longest run read here is
        // seven digits, which fits an int.
        value = value * 10 + (c - '0');
    }
    return true;
}

// Being noreturn, it tells the compiler that fields left unset by a failed check are not read
// afterwards.
[[noreturn]] void NotRoundTrip(std::string_view text) {
    throw engine::FormatException(fmt::format("String '{}' was not recognized as a valid DateTime.", text));
}

// The mutex guards both fields; hold it for every read or write.
struct WebSettings {
    std::mutex mutex;
    std::string server = "https://example.com/";
    float timeoutSeconds = 5.0f;
};

// The function-local static is built on first use, and the language makes that thread-safe, so the
// settings do not depend on the initialisation order of other globals.
WebSettings& Settings() {
    static WebSettings settings;
    return settings;
}

struct WebTarget {
    std::string url;
    float timeoutSeconds;
};

// Returns copies so that the lock is released before a request starts; a slow server cannot hold
// up the setters.
WebTarget CurrentTarget() {
    std::lock_guard lock(Settings().mutex);
    return {Settings().server, Settings().timeoutSeconds};
}

// A failed request is logged and returned rather than thrown, which leaves the fallback to each
// caller.
WebDateRequest::Response Fetch() {
    WebTarget target = CurrentTarget();
    WebDateRequest::Response response = WebDateRequest::Get(target.url, target.timeoutSeconds);
    if (!response.succeeded) {
        engine::Log::Warning("DateTimeExtensions: the time of {} could not be read: {}", target.url, response.error);
    }
    return response;
}

// The device's local time is UTC.
engine::DateTime Now() { return engine::DateTime::UtcNow(); }

// Runs the request on a background thread and hands the response to the main thread. At exit the request
// is cancelled and nothing is handed on.
void FetchInBackground(std::function<void(const WebDateRequest::Response&)> onMainThread) {
    // Read on the calling thread, so the job uses the settings in force when the request was made.
    WebTarget target = CurrentTarget();
    WebDateRequest::Initialise();
    // The lambda is mutable because the callback is moved out of its capture; in a const closure
    // that move would become a copy.
    BackgroundJobs::Shared().Start([target, onMainThread = std::move(onMainThread)](std::stop_token stop) mutable {
        // Sharing the response means that copying the posted closure copies a pointer instead of
        // the response.
        auto response =
            std::make_shared<WebDateRequest::Response>(WebDateRequest::Get(target.url, target.timeoutSeconds, stop));
        // Checked after the request returns, since cancellation may have ended it. Neither the log
        // nor the callback runs then, so the async callers' sources receive no result.
        if (stop.stop_requested()) return;
        engine::MainThreadQueue::Main().Post([target, response, onMainThread = std::move(onMainThread)] {
            if (!response->succeeded) {
                engine::Log::Warning("DateTimeExtensions: the time of {} could not be read: {}", target.url,
                                     response->error);
            }
            onMainThread(*response);
        });
    });
}

[[noreturn]] void NotHttpDate(std::string_view text) {
    throw engine::FormatException(fmt::format("String '{}' was not recognized as a valid HTTP date.", text));
}

}  // namespace

std::string DateTimeExtensions::SecondsToTimeString(std::int32_t seconds) {
    std::int64_t s = seconds;
    // Integer division truncates towards zero and the remainder keeps the sign: 3725 gives 1, 2, 5
    // and -61 gives 0, -1, -1.
    return TimeText(s / 3600, (s % 3600) / 60, s % 60);
}

std::string DateTimeExtensions::SecondsToTimeString(float seconds) {
    // Casting a float outside the int32 range is undefined behaviour, so each part goes through
    // the saturating helper.
    std::int32_t h = MathExtensions::ToInt32Saturated(std::floor(seconds / 3600.0f));
    std::int32_t m = MathExtensions::ToInt32Saturated(std::floor(std::fmod(seconds, 3600.0f) / 60.0f));
    std::int32_t s = MathExtensions::ToInt32Saturated(std::floor(std::fmod(seconds, 60.0f)));
    return TimeText(h, m, s);
}

float DateTimeExtensions::FromMinutesToSeconds(float minutes) { return minutes * 60.0f; }

std::string DateTimeExtensions::InvariantStringFromDateTime(engine::DateTime t) {
    // The ticks past the whole second, zero-padded to the seven digits the parser requires: 500
    // ticks print as ".0000500".
    std::int64_t fraction = t.Ticks() % engine::TimeSpan::TicksPerSecond;
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}Z", t.Year(), t.Month(), t.Day(), t.Hour(),
                       t.Minute(), t.Second(), fraction);
}

engine::DateTime DateTimeExtensions::DateTimeFromInvariantString(std::string_view text) {
    if (text.empty()) return engine::DateTime::MinValue;
    // yyyy-MM-ddTHH:mm:ss.fffffff then nothing, "Z" or an offset +hh:mm / -hh:mm.
    int year, month, day, hour, minute, second, fraction;
    // The length test must stay first: short-circuiting keeps the fixed indexes after it within
    // the text.
    if (text.size() < 27 || !ReadDigits(text, 0, 4, year) || text[4] != '-' || !ReadDigits(text, 5, 2, month) ||
        text[7] != '-' || !ReadDigits(text, 8, 2, day) || text[10] != 'T' || !ReadDigits(text, 11, 2, hour) ||
        text[13] != ':' || !ReadDigits(text, 14, 2, minute) || text[16] != ':' ||
        !ReadDigits(text, 17, 2, second) || text[19] != '.' || !ReadDigits(text, 20, 7, fraction)) {
        NotRoundTrip(text);
    }
    // The fraction fills positions 20 to 26, so the zone begins at 27.
    std::string_view zone = text.substr(27);
    std::int64_t offsetTicks = 0;
    // The size test comes first so that reading zone[3] and both digit pairs stays in range.
    if (zone.size() == 6 && (zone[0] == '+' || zone[0] == '-') && zone[3] == ':') {
        int offsetHours, offsetMinutes;
        if (!ReadDigits(zone, 1, 2, offsetHours) || !ReadDigits(zone, 4, 2, offsetMinutes) || offsetHours > 14 ||
            offsetMinutes > 59) {
            NotRoundTrip(text);
        }
        // The sign covers hours and minutes together: "-05:30" is minus five and a half hours.
        offsetTicks = (offsetHours * engine::TimeSpan::TicksPerHour + offsetMinutes * engine::TimeSpan::TicksPerMinute) *
                      (zone[0] == '-' ? -1 : 1);
    } else if (!zone.empty() && zone != "Z") {
        NotRoundTrip(text);
    }
    try {
        engine::DateTime civil(year, month, day, hour, minute, second);
        // Local time is UTC plus the offset, so the offset is subtracted: 14:00 at +02:00 becomes
        // 12:00. The seven-digit fraction is already in ticks. The addition sits inside the try so
        // that a range error from it is also reported as a bad text.
        return civil.AddTicks(fraction - offsetTicks);
    } catch (const engine::ArgumentOutOfRangeException&) {
        NotRoundTrip(text);
    }
}

void DateTimeExtensions::SetWebTimeServer(std::string url) {
    std::lock_guard lock(Settings().mutex);
    Settings().server = std::move(url);
}

std::string DateTimeExtensions::WebTimeServer() { return CurrentTarget().url; }

void DateTimeExtensions::SetWebTimeout(float seconds) {
    std::lock_guard lock(Settings().mutex);
    // Zero, negative and NaN values all fail the comparison and become one millisecond, so the
    // stored timeout is always positive.
    Settings().timeoutSeconds = seconds > 0 ? seconds : 0.001f;
}

engine::DateTime DateTimeExtensions::DateTimeFromHttpDate(std::string_view text) {
    // Sunday is first because the index is compared with DayOfWeek below; both name tables are
    // matched case-sensitively.
    static constexpr std::array<std::string_view, 7> days = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr std::array<std::string_view, 12> months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // ddd, dd MMM yyyy HH:mm:ss GMT
    if (text.size() != 29 || text.substr(3, 2) != ", " || text[7] != ' ' || text[11] != ' ' || text[16] != ' ' ||
        text[19] != ':' || text[22] != ':' || text.substr(25) != " GMT") {
        NotHttpDate(text);
    }
    auto dayName = std::find(days.begin(), days.end(), text.substr(0, 3));
    auto monthName = std::find(months.begin(), months.end(), text.substr(8, 3));
    int day, year, hour, minute, second;
    if (dayName == days.end() || monthName == months.end() || !ReadDigits(text, 5, 2, day) ||
        !ReadDigits(text, 12, 4, year) || !ReadDigits(text, 17, 2, hour) || !ReadDigits(text, 20, 2, minute) ||
        !ReadDigits(text, 23, 2, second)) {
        NotHttpDate(text);
    }
    // Table positions start at 0 and months at 1: "Mar" is found at 2 and gives 3.
    int month = static_cast<int>(monthName - months.begin()) + 1;
    engine::DateTime parsed;
    try {
        parsed = engine::DateTime(year, month, day, hour, minute, second);
    } catch (const engine::ArgumentOutOfRangeException&) {
        NotHttpDate(text);
    }
    // 5 March 2024 was a Tuesday, so "Wed, 05 Mar 2024" is rejected although its date exists.
    if (parsed.DayOfWeek() != static_cast<int>(dayName - days.begin())) NotHttpDate(text);
    return parsed;
}

engine::DateTime DateTimeExtensions::GetDateTimeFromWeb() {
    WebDateRequest::Response response = Fetch();
    // Only a failed request falls back to the device clock; an unreadable header from a successful
    // one throws out of the parser.
    if (!response.succeeded) return Now();
    return DateTimeFromHttpDate(response.date);
}

bool DateTimeExtensions::TryToGetDateTimeFromWeb(engine::DateTime& dateTime) {
    // Set before the request so that both false returns leave the zero date-time.
    dateTime = engine::DateTime::MinValue;
    WebDateRequest::Response response = Fetch();
    if (!response.succeeded) return false;
    try {
        dateTime = DateTimeFromHttpDate(response.date);
        return true;
    } catch (const engine::FormatException& e) {
        engine::Log::Warning("DateTimeExtensions::TryToGetDateTimeFromWeb: {}", e.what());
        return false;
    }
}

engine::Task<engine::DateTime> DateTimeExtensions::GetDateTimeFromWebAsync() {
    engine::TaskCompletionSource<engine::DateTime> source;
    // The callback keeps its own copy of the source because this function returns the task without
    // waiting for the response.
    FetchInBackground([source](const WebDateRequest::Response& response) mutable {
        if (!response.succeeded) {
            source.SetResult(Now());
            return;
        }
        try {
            source.SetResult(DateTimeFromHttpDate(response.date));
        } catch (const engine::FormatException& e) {
            // The callback runs from the main thread's queue, away from the original caller, so
            // the format error travels through the task.
            source.SetFailed(e.what());
        }
    });
    return source.GetTask();
}

engine::Task<std::pair<bool, engine::DateTime>> DateTimeExtensions::TryToGetDateTimeFromWebAsync() {
    engine::TaskCompletionSource<std::pair<bool, engine::DateTime>> source;
    FetchInBackground([source](const WebDateRequest::Response& response) mutable {
        // Starts as the failure answer; a failed request and a bad header both fall through to the
        // single SetResult below.
        std::pair<bool, engine::DateTime> result{false, engine::DateTime::MinValue};
        if (response.succeeded) {
            try {
                result = {true, DateTimeFromHttpDate(response.date)};
            } catch (const engine::FormatException& e) {
                engine::Log::Warning("DateTimeExtensions::TryToGetDateTimeFromWebAsync: {}", e.what());
            }
        }
        source.SetResult(result);
    });
    return source.GetTask();
}
