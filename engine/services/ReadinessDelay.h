#pragma once
// How a stand-in service becomes ready: a number of frames after it was asked to start, in the frame's step of
// due asynchronous completions, on the main thread, as the real services' callbacks arrive. Owned by a world
// module: its frame hook lives in the same world and goes with it.
#include <cstdint>
#include <functional>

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
    bool Pending() const { return hook != 0; }

private:
    void Tick();
    void StopCounting();

    int frames = DefaultFrames;
    int left = 0;
    int hook = 0;
    // The frame the start was asked in: its own completion step, if still to come, does not count.
    std::uint64_t startFrame = 0;
    std::function<void()> onReady;
};

}  // namespace engine
