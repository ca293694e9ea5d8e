#pragma once
// How a stand-in service becomes ready: a number of frames after it was asked to start, in the world's
// completion step, on the main thread, as the real services' callbacks arrive. Owned by a world
// module: its waiting completion lives in the same world and goes with it.
#include <functional>

#include "engine/routines/CompletionStep.h"

namespace engine {

class ReadinessDelay {
public:
    ReadinessDelay() = default;
    ReadinessDelay(const ReadinessDelay&) = delete;
    ReadinessDelay& operator=(const ReadinessDelay&) = delete;

    static constexpr int DefaultFrames = 3;

    // 0 makes a start complete in the next frame's completion step; negative values count as 0.
    void SetFrames(int value) { frames = value < 0 ? 0 : value; }
    int Frames() const { return frames; }

    // Counts down from now; a second start while one is pending keeps the first countdown and its callback.
    void Start(std::function<void()> onReady);
    bool Pending() const { return pending.IsPending(); }

private:
    int frames = DefaultFrames;
    PendingCompletion pending;
};

}  // namespace engine
