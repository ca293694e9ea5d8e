/*
 * Converts between civil dates and a tick count, and keeps that count within 0 to MaxTicks. The
 * constructor checks the parts and builds the ticks through DaysFromCivil; Year, Month and Day go
 * back through CivilFromDays. Loading and adding guard the same range in their own ways: one
 * rejects, the other saturates.
 */
#include "engine/time/DateTime.h"

#include <limits>
#include <string>

#include "engine/data/FieldVisitor.h"
#include "engine/events/Exceptions.h"
#include "engine/time/Clock.h"

namespace engine {
namespace {

// Days from 0001-01-01 to the given civil date (proleptic Gregorian).
std::int64_t DaysFromCivil(int y, int m, int d) {
    std::int64_t days = 0;
    int py = y - 1;
    // Counts the full years before y, with their leap days. For 1970, 1969 * 365 + 492 - 19 + 4 =
    // 719162 days.
    days = static_cast<std::int64_t>(py) * 365 + py / 4 - py / 100 + py / 400;
    static const int cumulative[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    days += cumulative[m - 1];
    // The table is for common years, so dates after February need the leap day added.
    if (m > 2 && DateTime::IsLeapYear(y)) days += 1;
    return days + d - 1;
}

void CivilFromDays(std::int64_t days, int& year, int& month, int& day) {
    // 400-year cycles of 146097 days, then centuries, 4-year cycles and years.
    std::int64_t n400 = days / 146097;
    days %= 146097;
    std::int64_t n100 = days / 36524;
    // The last day of a 400-year cycle, day 146096, divides to 4 because the fourth century is one
    // day longer. Held at 3, it stays in that century and comes out as 31 December of year 400.
    if (n100 == 4) n100 = 3;
    days -= n100 * 36524;
    std::int64_t n4 = days / 1461;
    days %= 1461;
    std::int64_t n1 = days / 365;
    // Likewise, the 366th day of a leap year gives 1460 / 365 = 4 and must stay in the fourth
    // year.
    if (n1 == 4) n1 = 3;
    days -= n1 * 365;
    year = static_cast<int>(n400 * 400 + n100 * 100 + n4 * 4 + n1 + 1);
    month = 1;
    while (days >= DateTime::DaysInMonth(year, month)) {
        days -= DateTime::DaysInMonth(year, month);
        ++month;
    }
    day = static_cast<int>(days) + 1;
}

}  // namespace

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) throw ArgumentOutOfRangeException("month", std::to_string(month));
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    if (year < 1 || year > 9999) throw ArgumentOutOfRangeException("year", std::to_string(year));
    if (month < 1 || month > 12) throw ArgumentOutOfRangeException("month", std::to_string(month));
    // Year and month are checked first because the length of the month depends on both.
    if (day < 1 || day > DaysInMonth(year, month)) throw ArgumentOutOfRangeException("day", std::to_string(day));
    if (hour < 0 || hour > 23) throw ArgumentOutOfRangeException("hour", std::to_string(hour));
    if (minute < 0 || minute > 59) throw ArgumentOutOfRangeException("minute", std::to_string(minute));
    if (second < 0 || second > 59) throw ArgumentOutOfRangeException("second", std::to_string(second));
    if (millisecond < 0 || millisecond > 999)
        throw ArgumentOutOfRangeException("millisecond", std::to_string(millisecond));
    ticks = DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
            minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
            millisecond * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::UtcNow() { return DateTime(Clock::Current().UtcTicks()); }

// Year, Month and Day each repeat the whole conversion from ticks.
int DateTime::Year() const {
    int y, m, d;
    CivilFromDays(ticks / TimeSpan::TicksPerDay, y, m, d);
    return y;
}

int DateTime::Month() const {
    int y, m, d;
    CivilFromDays(ticks / TimeSpan::TicksPerDay, y, m, d);
    return m;
}

int DateTime::Day() const {
    int y, m, d;
    CivilFromDays(ticks / TimeSpan::TicksPerDay, y, m, d);
    return d;
}

std::int64_t DateTime::SaturatingAdd(std::int64_t t) const {
    // Compares against the room left instead of adding first, since the sum could overflow 64 bits
    // before the constructor could clamp it.
    if (t > 0 && ticks > MaxTicks - t) return MaxTicks;
    if (t < 0 && ticks < -t) return 0;
    return ticks + t;
}

void DateTime::VisitAsValue(FieldVisitor& v, std::string_view name) {
    // Goes through a copy, so that an out-of-range stored value is reported and the present ticks
    // stay as they were.
    std::int64_t raw = ticks;
    v.Value(name, raw);
    if (v.IsReading()) {
        if (raw < 0 || raw > MaxTicks) {
            v.Invalid(name, "date-time ticks out of range");
            return;
        }
        ticks = raw;
    }
}

}  // namespace engine
