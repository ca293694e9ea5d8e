#pragma once
// The frame loop: the steps of one frame in the engine contract's order (see FrameLoop::Run), the engine
// systems' hooks at their named places, the fixed-step accumulator and the completion step. Internal to the engine's core: callers step frames through World::Frame.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/FramePhase.h"
#include "engine/routines/CompletionStep.h"

namespace engine {

class ObjectLifecycle;
class RoutineScheduler;

class FrameLoop {
public:
    FrameLoop(ObjectLifecycle& lifecycle, RoutineScheduler& routines);
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    void Run(float unscaledDeltaTime);

    int AddHook(FramePhase phase, std::function<void()> hook);
    void RemoveHook(int id);
    void SetDrawing(bool value) { drawing = value; }
    bool Drawing() const { return drawing; }

    PendingCompletion CompleteAfter(int frames, std::function<void()> complete);
    void Clear();

private:
    struct Hook {
        int id;
        std::function<void()> run;
    };

    void RunHooks(FramePhase phase);

    ObjectLifecycle& lifecycle;
    RoutineScheduler& routines;
    std::vector<Hook> hooks[static_cast<int>(FramePhase::Count)];
    int nextHookId = 1;
    CompletionStep completions;
    double fixedAccumulator = 0;
    bool drawing = false;
};

}  // namespace engine
