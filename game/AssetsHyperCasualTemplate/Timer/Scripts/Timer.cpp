/*
 * Starts, stops and sets the shared countdown, with its routine running on this behaviour.
 */
#include "game/AssetsHyperCasualTemplate/Timer/Scripts/Timer.h"

#include "engine/data/TypeRegistry.h"

void Timer::StartCountdown(float seconds) {
    remainingSeconds = seconds;
    // Without this stop, two routines would each take off the frame's time.
    StopRoutine(countdown);
    countdown = StartRoutine(Countdown(engine::Ref<CountdownTimer>(this)), "countdown");
}

void Timer::Pause() { StopRoutine(countdown); }

void Timer::SetTime(float seconds) {
    remainingSeconds = seconds;
    UpdateViews();
}

ENGINE_REGISTER_TYPE(Timer, "Timer", "CountdownTimer")
