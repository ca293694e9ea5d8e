/*
 * Collects timed lines and, through a hook in the frame's debug line phase, ages them and drops
 * those that have run out.
 */
#include "engine/render/DebugLines.h"

#include "engine/time/Time.h"

namespace engine {

DebugLines::DebugLines() {
    World::Get().AddHook(FramePhase::DebugLines, [this] { Expire(Time::UnscaledDeltaTime()); });
}

void DebugLines::DrawLine(const Vector3& start, const Vector3& end, const engine::Color& color, float duration) {
    // Negative and NaN durations become 0, which the next Expire removes.
    lines.push_back(Line{start, end, color, duration > 0 ? duration : 0});
}

void DebugLines::Expire(float unscaledDeltaTime) {
    std::erase_if(lines, [unscaledDeltaTime](Line& l) {
        l.timeLeft -= unscaledDeltaTime;
        return l.timeLeft <= 0;
    });
}

}  // namespace engine
