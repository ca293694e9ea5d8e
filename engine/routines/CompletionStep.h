#pragma once
// "Later, on the main thread": which of the three ways to use for what.
//
// - CompletionStep (this header): an operation of this engine that completes a number of frames after it was
//   asked for (catalogue loads, scene activation, stand-in services becoming ready, a stand-in's completion
//   action). The frame loop runs the step once per frame, after the main-thread queue: the operations due
//   complete in the order they were requested, across every kind, and never in the frame of their request.
//   The handle can cancel an operation or complete it at once (a blocking wait).
// - MainThreadQueue (MainThreadQueue.h): work handed over from another thread, or a call that must wait until
//   the current callback has returned. It runs in the same frame's step, in post order, with no frame's delay.
// - Task continuations (Task.h): the consumer's side of an outcome. They are posted to the main-thread queue
//   when the task completes, so continuations of operations that completed in this frame's step run in the
//   same frame, right after the step.
//
// Everything here belongs to the main thread.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class CompletionStep;

// One operation waiting in the step. Copies share it; a default handle refers to none.
class PendingCompletion {
public:
    PendingCompletion() = default;

    bool IsPending() const { return state && state->pending; }
    // The share of its frames that have passed: 0 when asked for, 1 once completed.
    float Progress() const;
    // It never completes; its action is dropped.
    void Cancel();
    // Completes it now, outside the step; nothing happens when it is no longer pending.
    void CompleteNow();

private:
    friend class CompletionStep;
    struct State {
        std::uint64_t requestedFrame = 0;
        int frames = 1;
        int passed = 0;
        bool pending = true;
        std::function<void()> complete;
    };
    explicit PendingCompletion(std::shared_ptr<State> state) : state(std::move(state)) {}
    static void Finish(State& state);

    std::shared_ptr<State> state;
};

class CompletionStep {
public:
    CompletionStep() = default;
    CompletionStep(const CompletionStep&) = delete;
    CompletionStep& operator=(const CompletionStep&) = delete;

    // Completes in the step of the `frames`-th frame after `currentFrame` (fewer than 1 count as 1). An error
    // the action raises is logged and ends it.
    PendingCompletion Add(std::uint64_t currentFrame, int frames, std::function<void()> complete);
    // The frame loop's step.
    void Run(std::uint64_t frame);
    std::size_t Pending() const { return waiting.size(); }
    // Drops every waiting operation without completing it; their actions go, with whatever they hold.
    void Clear();

private:
    std::vector<std::shared_ptr<PendingCompletion::State>> waiting;  // in request order
};

}  // namespace engine
