/*
 * Paces frames against a running deadline, which a changed rate clears and the next Wait starts
 * anew.
 */
#include "engine/window/FrameLimiter.h"

#include <thread>

namespace engine {

void FrameLimiter::SetTargetRate(int framesPerSecond) {
    Clock::duration next = framesPerSecond > 0
                               ? std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond))
                               : Clock::duration{};
    // Setting the same rate again keeps the running deadline, so a call every frame does no harm.
    if (next != share) deadline = Clock::time_point{};
    share = next;
}

void FrameLimiter::Wait() {
    if (share == Clock::duration{}) return;
    Clock::time_point now = Clock::now();
    if (deadline == Clock::time_point{} || now >= deadline) {
        deadline = now + share;
        return;
    }
    std::this_thread::sleep_until(deadline);
    // Counted from the deadline and not from the wake-up, so oversleeping does not add up.
    deadline += share;
}

float FrameTimer::Next() {
    auto now = FrameLimiter::Clock::now();
    float seconds = std::chrono::duration<float>(now - last).count();
    last = now;
    return Clamp(seconds);
}

}  // namespace engine
