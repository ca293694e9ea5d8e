#include "engine/core/FrameLoop.h"

#include <cmath>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectLifecycle.h"
#include "engine/events/Exceptions.h"
#include "engine/routines/MainThreadQueue.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"

namespace engine {

FrameLoop::FrameLoop(ObjectLifecycle& lifecycle, RoutineScheduler& routines)
    : lifecycle(lifecycle), routines(routines) {}

void FrameLoop::Clear() {
    completions.Clear();
    for (auto& list : hooks) list.clear();
}

// ---------------------------------------------------------------------------------------------------------
// The frame. Its order is the engine contract:
//   1. input sampling, then pointer events from it  (FramePhase::InputSampling, FramePhase::PointerEvents)
//   2. due asynchronous completions: the main-thread queue, then the pending completions (catalogue loads,
//      scene activation, stand-in readiness) in request order, then the continuations they posted
//   3. fixed steps: FixedUpdate, then physics and triggers (FramePhase::Physics), none at time scale 0
//   4. Start of behaviours not yet started
//   5. Update
//   6. routine resumes
//   7. tweens                                          (FramePhase::Tweens)
//   8. navigation agents                               (FramePhase::Navigation)
//   9. animation and its events, then particles        (FramePhase::Animation, FramePhase::Particles)
//  10. LateUpdate
//  11. UI layout rebuilds                              (FramePhase::Layout)
//  12. camera brain                                    (FramePhase::CameraBrain)
//  13. audio                                           (FramePhase::Audio)
//  14. drawing, only while a window draws              (FramePhase::Draw)
//  15. expiry of debug lines                           (FramePhase::DebugLines)
//  16. deferred destruction
// ---------------------------------------------------------------------------------------------------------
void FrameLoop::Run(float unscaledDeltaTime) {
    // Not-a-number, negative and infinite frame times would poison every clock and loop that follows.
    if (!(unscaledDeltaTime >= 0) || !std::isfinite(unscaledDeltaTime)) unscaledDeltaTime = 0;
    if (auto* manual = dynamic_cast<ManualClock*>(&Clock::Current())) manual->Advance(unscaledDeltaTime);

    Time::FrameState& t = Time::State();
    t.unscaledDeltaTime = unscaledDeltaTime;
    t.deltaTime = unscaledDeltaTime * t.timeScale;
    t.unscaledTime += unscaledDeltaTime;
    t.scaledTime += t.deltaTime;
    ++t.frameCount;
    routines.SetNow(RoutineTime{t.scaledTime, Clock::Current().RealtimeSeconds(), t.frameCount});

    RunHooks(FramePhase::InputSampling);
    RunHooks(FramePhase::PointerEvents);

    MainThreadQueue::Main().RunPending();
    completions.Run(t.frameCount);
    // Continuations of the operations that just completed run in the same frame.
    MainThreadQueue::Main().RunPending();

    fixedAccumulator += t.deltaTime;
    // A long frame runs a bounded number of fixed steps rather than falling ever further behind.
    int steps = 0;
    while (t.fixedDeltaTime > 0 && fixedAccumulator >= t.fixedDeltaTime && steps < 8) {
        fixedAccumulator -= t.fixedDeltaTime;
        ++steps;
        t.inFixedStep = true;
        lifecycle.CallStarted(FrameCallback::FixedUpdate);
        RunHooks(FramePhase::Physics);
        t.inFixedStep = false;
    }
    if (steps == 8) fixedAccumulator = 0;

    lifecycle.RunStarts();
    lifecycle.CallStarted(FrameCallback::Update);
    routines.ResumeDue();
    RunHooks(FramePhase::Tweens);
    RunHooks(FramePhase::Navigation);
    RunHooks(FramePhase::Animation);
    RunHooks(FramePhase::Particles);
    lifecycle.CallStarted(FrameCallback::LateUpdate);
    RunHooks(FramePhase::Layout);
    RunHooks(FramePhase::CameraBrain);
    RunHooks(FramePhase::Audio);
    // Headless runs have nothing to draw on: nothing a drawing step computes is spent on them.
    if (drawing) RunHooks(FramePhase::Draw);
    RunHooks(FramePhase::DebugLines);
    lifecycle.DestroyPending();
    lifecycle.CompactLive();
}

int FrameLoop::AddHook(FramePhase phase, std::function<void()> hook) {
    int id = nextHookId++;
    hooks[static_cast<int>(phase)].push_back(Hook{id, std::move(hook)});
    return id;
}

void FrameLoop::RemoveHook(int id) {
    for (auto& list : hooks) {
        for (auto& h : list) {
            if (h.id == id) h.run = nullptr;  // removed lazily: the list may be running
        }
    }
}

void FrameLoop::RunHooks(FramePhase phase) {
    auto& list = hooks[static_cast<int>(phase)];
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i].run) continue;
        auto run = list[i].run;  // a hook may add hooks to this list
        CallGuarded("engine frame step", run);
    }
    std::erase_if(list, [](const Hook& h) { return !h.run; });
}

PendingCompletion FrameLoop::CompleteAfter(int frames, std::function<void()> complete) {
    return completions.Add(Time::FrameCount(), frames, std::move(complete));
}

}  // namespace engine
