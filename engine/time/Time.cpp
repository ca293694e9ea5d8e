/*
 * Reads and sets fields of one process-wide FrameState, which the frame loop fills through
 * State(). Real time is the exception: it comes from the installed Clock, so Reset does not affect
 * it.
 */
#include "engine/time/Time.h"

#include <cmath>

#include "engine/time/Clock.h"

namespace engine {

Time::FrameState& Time::State() {
    static FrameState state;
    return state;
}

void Time::Reset() { State() = FrameState{}; }

float Time::DeltaTime() {
    const FrameState& s = State();
    return s.inFixedStep ? s.fixedDeltaTime : s.deltaTime;
}
float Time::UnscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::FixedDeltaTime() { return State().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) {
    // Zero, negative, infinite or not-a-number steps are ignored, and the previous step stays.
    if (seconds > 0 && std::isfinite(seconds)) State().fixedDeltaTime = seconds;
}
// The total is kept as a double and narrowed only on return, so small frame times are not lost
// from the sum.
float Time::TimeSinceLevelStart() { return static_cast<float>(State().scaledTime); }
double Time::ScaledTime() { return State().scaledTime; }
double Time::UnscaledTime() { return State().unscaledTime; }
float Time::RealtimeSinceStartup() { return static_cast<float>(Clock::Current().RealtimeSeconds()); }
float Time::TimeScale() { return State().timeScale; }
void Time::SetTimeScale(float scale) { State().timeScale = (std::isnan(scale) || scale < 0) ? 0.0f : scale; }
std::uint64_t Time::FrameCount() { return State().frameCount; }
bool Time::InFixedStep() { return State().inFixedStep; }

}  // namespace engine
