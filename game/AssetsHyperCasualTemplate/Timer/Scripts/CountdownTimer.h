#pragma once
// What both countdown behaviours share: the seconds left, the views that show them, the tick and finish events,
// and the countdown routine. The routine's first step runs when it is started, then one step a frame on
// unscaled time: a step that finds no time left raises OnFinished and ends; otherwise it takes the frame's time
// off (never below 0), updates the views and raises OnTick. So OnFinished comes one frame after the time ran
// out, and at once for a countdown started at 0.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"

class TimerView;

class CountdownTimer : public engine::Behaviour {
public:
    float CurrentRemainingTimeSeconds() const { return remainingSeconds; }
    engine::Event<>& OnTick() { return onTick; }
    engine::Event<>& OnFinished() { return onFinished; }

    // Every view shows the time left, in list order.
    void UpdateViews();

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    // The routine holds the timer by handle, so that a routine left on the global runner ends quietly once the
    // timer is gone.
    static engine::Routine Countdown(engine::Ref<CountdownTimer> timer);

    float remainingSeconds = 0;
    engine::RoutineHandle countdown;

private:
    std::vector<engine::Ref<TimerView>> timerViews;
    engine::Event<> onTick;
    engine::Event<> onFinished;
};
