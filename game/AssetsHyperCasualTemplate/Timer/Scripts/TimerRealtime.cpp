/*
 * The clock and the frame count work together here: the clock decides how much time is left when a
 * countdown resumes, and from there the inherited routine counts frames. Load has to run before
 * TryToResumeCountdown, which judges the stored start and duration. Each start or resume goes
 * through StartCountdownSeconds, which rewrites that pair and replaces the routine.
 */
#include "game/AssetsHyperCasualTemplate/Timer/Scripts/TimerRealtime.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "game/GameScripts/Services/RoutineRunner/IRoutineRunner.h"
#include "game/GameScripts/Services/SaveLoadManager/SaveLoadManager.h"

void TimerRealtime::Construct(engine::Ref<SaveLoadManager> saveLoad, engine::Ref<IRoutineRunner> runner) {
    saveLoadManager = saveLoad;
    routineRunner = runner;
}

std::string TimerRealtime::StartTimeKey() const { return fmt::format("TimerRealtime{}.StartTime", id); }
std::string TimerRealtime::DurationKey() const { return fmt::format("TimerRealtime{}.Duration", id); }

void TimerRealtime::StartCountdownSeconds(float seconds) {
    durationSeconds = seconds;
    remainingSeconds = seconds;
    countdownStartTime = engine::DateTime::UtcNow();
    StartRoutine();
}

double TimerRealtime::ElapsedSeconds() const {
    const double elapsed = (engine::DateTime::UtcNow() - countdownStartTime).TotalSeconds();
    return elapsed > 0 ? elapsed : 0;
}

// This asks the clock, not remainingSeconds, so it can turn true while the frame count still has
// time left, for instance when the routine has been halted.
bool TimerRealtime::IsCountdownCompleted() const { return ElapsedSeconds() >= durationSeconds; }

void TimerRealtime::TryToResumeCountdown() {
    const double elapsed = ElapsedSeconds();
    // A duration of 0 always lands here, so enabling a timer with nothing saved shows 0 and raises
    // OnFinished.
    if (elapsed >= durationSeconds) {
        StopCountdown();
        remainingSeconds = 0;
        UpdateViews();
        OnFinished().Raise();
        return;
    }
    // Start and duration move together: a 100 second countdown resumed after 30 becomes one of 70
    // seconds starting now, with the same end. Changing only one of them would shift the end.
    StartCountdownSeconds(static_cast<float>(durationSeconds - elapsed));
}

void TimerRealtime::StopCountdown() {
    // A handle must be stopped by whoever started it, and countdownOnRunner remembers which that
    // was.
    if (countdownOnRunner) {
        if (routineRunner) routineRunner->StopRoutine(countdown);
    } else {
        StopRoutine(countdown);
    }
    countdown = {};
}

void TimerRealtime::StartRoutine() {
    // This must come before countdownOnRunner is set again below, or the old handle could be sent
    // to the wrong owner.
    StopCountdown();
    engine::Ref<CountdownTimer> self(this);
    countdownOnRunner = useGlobalUpdate && routineRunner;
    if (countdownOnRunner) {
        countdown = routineRunner->StartRoutine(Countdown(self));
        return;
    }
    if (useGlobalUpdate) {
        engine::Log::Error("The timer '{}' (id {}) has no routine runner: it counts on its own object instead.",
                           Name(), id);
    }
    // The qualified name is needed because this class's own StartRoutine hides the inherited one.
    countdown = CountdownTimer::StartRoutine(Countdown(self), "countdown");
}

void TimerRealtime::OnDestroy() {
    // A countdown on the runner would otherwise outlive the timer it reports for.
    if (countdownOnRunner) StopCountdown();
}

void TimerRealtime::Load() {
    if (!saveLoadManager) {
        engine::Log::Error("The timer '{}' (id {}) has no save manager: it starts with no countdown.", Name(), id);
        return;
    }
    countdownStartTime = saveLoadManager->Load(StartTimeKey(), engine::DateTime());
    const float saved = saveLoadManager->Load(DurationKey(), 0.0f);
    // The finite test is needed beside the sign test: a NaN is not below 0, and no elapsed time
    // would ever reach it.
    if (!std::isfinite(saved) || saved < 0) {
        engine::Log::Warning("The timer '{}' (id {}) read the duration {} from its save; it counts 0 instead.",
                             Name(), id, saved);
        durationSeconds = 0;
    } else {
        durationSeconds = saved;
    }
}

void TimerRealtime::Save() {
    if (!saveLoadManager) {
        engine::Log::Error("The timer '{}' (id {}) has no save manager: its countdown is not saved.", Name(), id);
        return;
    }
    saveLoadManager->Save(StartTimeKey(), countdownStartTime);
    saveLoadManager->Save(DurationKey(), durationSeconds);
}

void TimerRealtime::OnApplicationFocus(bool hasFocus) {
    // Only losing focus writes to the store; gaining it changes nothing.
    if (!hasFocus) Save();
}

void TimerRealtime::VisitFields(engine::FieldVisitor& v) {
    CountdownTimer::VisitFields(v);
    engine::Field(v, "id", id);
    engine::Field(v, "useGlobalUpdate", useGlobalUpdate);
}

REGISTER_INJECTION(TimerRealtime, void)
ENGINE_REGISTER_TYPE(TimerRealtime, "TimerRealtime", "CountdownTimer")
