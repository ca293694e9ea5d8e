#pragma once
// How a stand-in service starts up and becomes ready: not started, starting, then ready a number of frames after
// it was asked to start, in the world's completion step, on the main thread, as the real services' callbacks
// arrive. Owned by a world module: its waiting completion lives in the same world and goes with it.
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

    // Counts down from now to onReady, which runs once the delay reads ready. A second start, while starting or
    // once ready, changes nothing and returns false, so the service can say it ignored the request.
    bool Start(std::function<void()> onReady);
    bool IsStarting() const { return pending.IsPending(); }
    bool IsReady() const { return ready; }

private:
    int frames = DefaultFrames;
    PendingCompletion pending;
    bool ready = false;
};

}  // namespace engine
