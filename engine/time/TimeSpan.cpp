/*
 * Turns fractional amounts of a unit into whole ticks. Every From function that takes a double
 * goes through FromUnits, which rounds and saturates.
 */
#include "engine/time/TimeSpan.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

TimeSpan FromUnits(double value, std::int64_t ticksPerUnit) {
    // Not-a-number would pass both range checks below and reach an undefined cast.
    if (std::isnan(value)) return TimeSpan::Zero;
    double ticks = std::round(value * static_cast<double>(ticksPerUnit));
    constexpr double maxTicks = static_cast<double>(std::numeric_limits<std::int64_t>::max());
    // As a double the 64-bit maximum rounds up to 2^63, which no longer fits, so equality must
    // saturate too.
    if (ticks >= maxTicks) return TimeSpan(std::numeric_limits<std::int64_t>::max());
    if (ticks <= -maxTicks) return TimeSpan(std::numeric_limits<std::int64_t>::min());
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double value) { return FromUnits(value, TicksPerMillisecond); }
TimeSpan TimeSpan::FromSeconds(double value) { return FromUnits(value, TicksPerSecond); }
TimeSpan TimeSpan::FromMinutes(double value) { return FromUnits(value, TicksPerMinute); }
TimeSpan TimeSpan::FromHours(double value) { return FromUnits(value, TicksPerHour); }
TimeSpan TimeSpan::FromDays(double value) { return FromUnits(value, TicksPerDay); }

}  // namespace engine
