/*
 * Moves a value in a straight line to its target; the clamp keeps a last, overlong frame from
 * carrying it past.
 */
#include "game/GameScripts/Characters/Core/ProgressAnimation.h"

#include "engine/math/Math.h"
#include "engine/time/Time.h"

engine::Routine AnimateProgress(float from, float target, float duration, std::function<void(float)> set) {
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += engine::Time::DeltaTime();
        set(from + (target - from) * engine::Math::Clamp01(elapsed / duration));
        co_await engine::NextFrame{};
    }
}
