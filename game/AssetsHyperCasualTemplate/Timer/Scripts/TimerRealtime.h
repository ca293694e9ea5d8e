#pragma once
// A countdown measured against the device's date and time (UTC). Its start and its duration live in the save
// store under "TimerRealtime{id}.StartTime" and "TimerRealtime{id}.Duration", read when the object is created
// and written when the application loses focus, so a countdown also passes while the game is closed: enabling
// the timer resumes it from the clock, or reports it finished. Every timer needs an id of its own.
//
// With useGlobalUpdate the countdown's steps run on the global routine runner and go on while the timer's
// object is inactive; destroying the timer ends them. Otherwise they run on the timer and stop with its
// object, and the clock catches up when it is enabled again.
//
// A clock set back before the start counts as no time passed, and a saved duration that is not a finite
// number of 0 or more reads as 0: the countdown never runs longer than it was started with.
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/time/DateTime.h"
#include "game/AssetsHyperCasualTemplate/Timer/Scripts/CountdownTimer.h"
#include "game/GameScripts/Infrastructure/Services/IInjectable.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"

class IRoutineRunner;
class SaveLoadManager;

class TimerRealtime : public CountdownTimer, public IInjectable {
public:
    std::int32_t Id() const { return id; }
    float DurationSeconds() const { return durationSeconds; }
    engine::DateTime CountdownStartTime() const { return countdownStartTime; }
    bool IsActive() const { return remainingSeconds > 0; }

    // Starts now with the given length, replacing a countdown under way.
    void StartCountdownSeconds(float seconds);
    void StartCountdownHours(float hours) { StartCountdownSeconds(hours * 3600.0f); }
    // Finished when the saved end has passed (the views show 0); otherwise counts on from now with the time
    // left, so that the end stays where it was.
    void TryToResumeCountdown();
    bool IsCountdownCompleted() const;
    void StartRoutine();

    void Load();
    void Save();
    std::string StartTimeKey() const;
    std::string DurationKey() const;

    void Awake() override { Load(); }
    void OnEnable() override { TryToResumeCountdown(); }
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    INJECTION_ACCESS
    void Construct(engine::Ref<SaveLoadManager> saveLoad, engine::Ref<IRoutineRunner> runner);

    // Seconds since the start by the device clock; 0 when the clock reads earlier than the start.
    double ElapsedSeconds() const;
    void StopCountdown();

    std::int32_t id = 0;
    bool useGlobalUpdate = false;
    engine::Ref<SaveLoadManager> saveLoadManager;
    engine::Ref<IRoutineRunner> routineRunner;
    engine::DateTime countdownStartTime;
    float durationSeconds = 0;
    bool countdownOnRunner = false;  // where the handle in countdown was started
};
