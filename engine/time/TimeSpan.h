/*
 * Stores a signed length as one tick count and derives everything else from it. The Total
 * functions give the whole span as a fraction of one unit, while the component functions give just
 * that unit's share. The tick constants here are also the ones DateTime calculates with.
 */
#pragma once
// A length of time in 100 ns ticks, as the device clock counts.
#include <compare>
#include <cstdint>

namespace engine {

class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr std::int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr std::int64_t TicksPerDay = TicksPerHour * 24;

    constexpr TimeSpan() = default;
    // Explicit, so that a bare number is not silently taken as ticks where seconds or another unit
    // was meant.
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks(ticks) {}

    static constexpr TimeSpan FromTicks(std::int64_t t) { return TimeSpan(t); }
    // Fractions below one tick are rounded to the nearest tick; values past the range saturate.
    static TimeSpan FromMilliseconds(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromDays(double value);

    constexpr std::int64_t Ticks() const { return ticks; }
    // Converted to double before dividing, so the fraction is kept; very large tick counts lose
    // their lowest digits.
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks) / TicksPerMillisecond; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
    constexpr double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
    constexpr double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }

    // Components, each with the sign of the whole span.
    constexpr int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    // Division and remainder truncate towards zero: a span of -90 minutes has Hours -1 and Minutes
    // -30, whereas TotalHours is -1.5.
    constexpr int Hours() const { return static_cast<int>((ticks / TicksPerHour) % 24); }
    constexpr int Minutes() const { return static_cast<int>((ticks / TicksPerMinute) % 60); }
    constexpr int Seconds() const { return static_cast<int>((ticks / TicksPerSecond) % 60); }
    constexpr int Milliseconds() const { return static_cast<int>((ticks / TicksPerMillisecond) % 1000); }

    // Works on whole ticks, so sums and differences are exact and need no rounding.
    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks + o.ticks); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks - o.ticks); }
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

    static const TimeSpan Zero;

private:
    std::int64_t ticks = 0;
};

// Defined after the class, where the type is complete, and inline so that including the header in
// several sources still gives one object.
inline constexpr TimeSpan TimeSpan::Zero{};

}  // namespace engine
