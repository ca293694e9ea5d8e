#pragma once
// The one injectable clock: real time since start-up and the device's UTC date and time. Tests and headless
// runs use a ManualClock that the frame loop advances with each fixed frame.
#include <cstdint>
#include <memory>

namespace engine {

class IClock {
public:
    virtual ~IClock() = default;
    // Monotonic seconds since the clock was made.
    virtual double RealtimeSeconds() const = 0;
    // 100 ns ticks since 0001-01-01 UTC.
    virtual std::int64_t UtcTicks() const = 0;
};

class SystemClock : public IClock {
public:
    // The date and time read the given ticks later than the system's (earlier when negative).
    explicit SystemClock(std::int64_t utcOffsetTicks = 0);
    double RealtimeSeconds() const override;
    std::int64_t UtcTicks() const override;

private:
    std::int64_t startNanoseconds;
    std::int64_t utcOffsetTicks;
};

class ManualClock : public IClock {
public:
    // Starts at the given UTC ticks (by default the system's current date and time).
    explicit ManualClock(std::int64_t startUtcTicks = SystemClock().UtcTicks()) : utcTicks(startUtcTicks) {}
    double RealtimeSeconds() const override { return realtime; }
    std::int64_t UtcTicks() const override { return utcTicks; }
    // Moves real time and the date together.
    void Advance(double seconds);
    void SetUtcTicks(std::int64_t ticks) { utcTicks = ticks; }

private:
    double realtime = 0;
    std::int64_t utcTicks;
};

class Clock {
public:
    static IClock& Current();
    // Installs a clock (none: the system clock again).
    static void Set(std::shared_ptr<IClock> clock);
};

}  // namespace engine
