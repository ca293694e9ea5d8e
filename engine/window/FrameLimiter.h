#pragma once
// Paces frames to a target rate by sleeping out the rest of each frame's share, for when vertical sync is off
// or refused. The frame time the world steps by is measured apart from it (FrameTimer).
#include <chrono>

namespace engine {

class FrameLimiter {
public:
    using Clock = std::chrono::steady_clock;

    // A rate of 0 or less does not limit.
    void SetTargetRate(int framesPerSecond);
    // Sleeps until the frame that began at frameStart has had its share; a frame already late does not sleep,
    // and the next frame's share starts from now rather than making up the delay.
    void Wait();

private:
    Clock::duration share{};
    Clock::time_point deadline{};
};

// The wall time between frames, clamped so that a pause (a breakpoint, a dragged window) steps the world once
// by at most MaxFrameTime.
class FrameTimer {
public:
    static constexpr float MaxFrameTime = 0.1f;
    // The time since the last call (or the first call's construction), clamped.
    float Next();
    // Forgets the time that passed, e.g. while the window was hidden.
    void Restart() { last = FrameLimiter::Clock::now(); }
    static float Clamp(float seconds) { return seconds < 0 ? 0 : (seconds > MaxFrameTime ? MaxFrameTime : seconds); }

private:
    FrameLimiter::Clock::time_point last = FrameLimiter::Clock::now();
};

}  // namespace engine
