/*
 * Supplies real time from the steady clock and dates from the system clock, through one installed
 * IClock that starts as a SystemClock. Changing the system date therefore moves UtcTicks but not
 * RealtimeSeconds.
 */
#include "engine/time/Clock.h"

#include <chrono>
#include <cmath>

#include "engine/time/TimeSpan.h"

namespace engine {
namespace {

// 0001-01-01 to 1970-01-01 in ticks.
constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000LL;

std::int64_t SteadyNanoseconds() {
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

std::shared_ptr<IClock>& Installed() {
    static std::shared_ptr<IClock> clock = std::make_shared<SystemClock>();
    return clock;
}

}  // namespace

SystemClock::SystemClock(std::int64_t utcOffsetTicks)
    : startNanoseconds(SteadyNanoseconds()), utcOffsetTicks(utcOffsetTicks) {}

double SystemClock::RealtimeSeconds() const { return static_cast<double>(SteadyNanoseconds() - startNanoseconds) * 1e-9; }

std::int64_t SystemClock::UtcTicks() const {
    using namespace std::chrono;
    auto sinceEpoch = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    // One tick is 100 ns: a second after the Unix epoch is 1,000,000,000 ns, or 10,000,000 ticks.
    return UnixEpochTicks + sinceEpoch / 100 + utcOffsetTicks;
}

void ManualClock::Advance(double seconds) {
    realtime += seconds;
    // Rounded to whole ticks on each call: a step of 1/60 s adds 166,667 ticks.
    utcTicks += static_cast<std::int64_t>(std::llround(seconds * TimeSpan::TicksPerSecond));
}

IClock& Clock::Current() { return *Installed(); }

void Clock::Set(std::shared_ptr<IClock> clock) {
    // A null pointer is replaced here, so Current can dereference without a check.
    Installed() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

}  // namespace engine
