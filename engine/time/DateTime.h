/*
 * Holds a moment as a single tick count, from which the parts, the comparisons and the arithmetic
 * are derived. Additions of fractional units become a TimeSpan first, then pass through
 * SaturatingAdd, so results stop at MinValue or MaxValue instead of wrapping.
 */
#pragma once
// A UTC date and time in 100 ns ticks since 0001-01-01 00:00:00, the device clock's unit.
#include <compare>
#include <cstdint>
#include <string_view>

#include "engine/time/TimeSpan.h"

namespace engine {

class FieldVisitor;

class DateTime {
public:
    // 3,652,059 days of 864,000,000,000 ticks, less one tick.
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999LL;  // 9999-12-31 23:59:59.9999999

    constexpr DateTime() = default;
    // Ticks outside 0..MaxTicks are clamped into the range.
    constexpr explicit DateTime(std::int64_t ticks) : ticks(ticks < 0 ? 0 : (ticks > MaxTicks ? MaxTicks : ticks)) {}
    // A civil date and time (proleptic Gregorian); out-of-range parts are an ArgumentOutOfRangeException.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    static constexpr DateTime FromTicks(std::int64_t t) { return DateTime(t); }
    // The device date and time, from the engine clock.
    static DateTime UtcNow();
    // Only declared here, because the class is still incomplete at this point; the constexpr
    // definitions follow it.
    static const DateTime MinValue;
    static const DateTime MaxValue;

    constexpr std::int64_t Ticks() const { return ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    // Whole hours since the start, modulo 24; the finer parts work the same way. Ticks are never
    // negative, so neither are the remainders.
    int Hour() const { return static_cast<int>((ticks / TimeSpan::TicksPerHour) % 24); }
    int Minute() const { return static_cast<int>((ticks / TimeSpan::TicksPerMinute) % 60); }
    int Second() const { return static_cast<int>((ticks / TimeSpan::TicksPerSecond) % 60); }
    int Millisecond() const { return static_cast<int>((ticks / TimeSpan::TicksPerMillisecond) % 1000); }
    // 0 = Sunday.
    int DayOfWeek() const { return static_cast<int>((ticks / TimeSpan::TicksPerDay + 1) % 7); }
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    DateTime Add(TimeSpan span) const { return DateTime(SaturatingAdd(span.Ticks())); }
    DateTime AddTicks(std::int64_t t) const { return DateTime(SaturatingAdd(t)); }
    // The amount is rounded to a whole tick before it is added, so AddMilliseconds(0.00004)
    // changes nothing.
    DateTime AddMilliseconds(double v) const { return Add(TimeSpan::FromMilliseconds(v)); }
    DateTime AddSeconds(double v) const { return Add(TimeSpan::FromSeconds(v)); }
    DateTime AddMinutes(double v) const { return Add(TimeSpan::FromMinutes(v)); }
    DateTime AddHours(double v) const { return Add(TimeSpan::FromHours(v)); }
    DateTime AddDays(double v) const { return Add(TimeSpan::FromDays(v)); }

    DateTime operator+(TimeSpan s) const { return Add(s); }
    DateTime operator-(TimeSpan s) const { return Add(-s); }
    // Negative when o is the later one. Both counts lie within 0 to MaxTicks, so the difference
    // fits in 64 bits.
    TimeSpan operator-(DateTime o) const { return TimeSpan(ticks - o.ticks); }
    constexpr auto operator<=>(const DateTime&) const = default;

    // Saved as its tick count.
    void VisitAsValue(FieldVisitor& v, std::string_view name);

private:
    std::int64_t SaturatingAdd(std::int64_t t) const;
    // Stays within 0 to MaxTicks; code that sets it must clamp or check first.
    std::int64_t ticks = 0;
};

inline constexpr DateTime DateTime::MinValue{};
inline constexpr DateTime DateTime::MaxValue{DateTime::MaxTicks};

}  // namespace engine
