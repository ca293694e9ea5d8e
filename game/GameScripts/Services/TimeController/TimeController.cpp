/*
 * Sets the engine's global time scale, either at once or, for a timed pause, through a tween that
 * lowers it to 0.
 */
#include "game/GameScripts/Services/TimeController/TimeController.h"

#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"

void TimeController::PauseTime() {
    engine::Tweens::Kill(tweenId);
    engine::Time::SetTimeScale(0);
}

void TimeController::PauseTime(float duration) {
    engine::Tweens::Kill(tweenId);
    // Starts from the scale in force, so a pause asked for at 0.5 goes from 0.5 down to 0 without
    // first jumping to 1.
    engine::Tweens::Float(engine::Time::TimeScale(), 0.0f, duration, [](float scale) { engine::Time::SetTimeScale(scale); })
        .SetId(tweenId)
        .SetUpdate(true);
}

void TimeController::PlayNormalTime() {
    engine::Tweens::Kill(tweenId);
    engine::Time::SetTimeScale(1);
}

void TimeController::SetTime(float timeScale) {
    engine::Tweens::Kill(tweenId);
    engine::Time::SetTimeScale(timeScale);
}

REGISTER_INJECTION(TimeController, void)
