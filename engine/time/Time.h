#pragma once
// Frame time as the game reads it. The frame loop writes it; inside a fixed step DeltaTime is the fixed step.
#include <cstdint>

namespace engine {

class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    // Scaled seconds since start-up (sum of scaled frame times).
    static float TimeSinceLevelStart();
    static double ScaledTime();
    static double UnscaledTime();
    // Real seconds since start-up, from the clock.
    static float RealtimeSinceStartup();
    static float TimeScale();
    // Negative or not-a-number scales are taken as 0.
    static void SetTimeScale(float scale);
    static std::uint64_t FrameCount();
    static bool InFixedStep();

    // The frame loop's side.
    struct FrameState {
        float deltaTime = 0;
        float unscaledDeltaTime = 0;
        float fixedDeltaTime = 0.02f;
        double scaledTime = 0;
        double unscaledTime = 0;
        float timeScale = 1;
        std::uint64_t frameCount = 0;
        bool inFixedStep = false;
    };
    static FrameState& State();
    static void Reset();
};

}  // namespace engine
