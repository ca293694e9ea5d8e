/*
 * Counts remainingSeconds down in a coroutine and pushes each new value to the views before
 * listeners hear of the tick.
 */
#include "game/AssetsHyperCasualTemplate/Timer/Scripts/CountdownTimer.h"

#include "engine/data/TypeRegistry.h"
#include "engine/time/Time.h"
#include "game/AssetsHyperCasualTemplate/Timer/Scripts/TimerView.h"

void CountdownTimer::UpdateViews() {
    for (const auto& view : timerViews) {
        if (view) view->SetTime(remainingSeconds);
    }
}

engine::Routine CountdownTimer::Countdown(engine::Ref<CountdownTimer> timer) {
    // The handle is tested again after each wait, since the timer may be destroyed between frames.
    while (timer) {
        // Written as a negation so that a NaN also ends the countdown instead of running on.
        if (!(timer->remainingSeconds > 0)) {
            timer->onFinished.Raise();
            co_return;
        }
        const float left = timer->remainingSeconds - engine::Time::UnscaledDeltaTime();
        timer->remainingSeconds = left > 0 ? left : 0;
        timer->UpdateViews();
        timer->onTick.Raise();
        co_await engine::NextFrame{};
    }
}

void CountdownTimer::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "timerViews", timerViews);
}

ENGINE_REGISTER_TYPE(CountdownTimer, "CountdownTimer", "Behaviour")
