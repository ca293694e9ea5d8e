#pragma once
// Work handed to the main thread, run in the frame loop's step of asynchronous completions, before the
// completion step. Outside services that finish on their own threads post here; the items then run on the main
// thread between frames' game code, in the order they were posted. CompletionStep.h says when to use this, the
// completion step or a task's continuations.
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace engine {

class MainThreadQueue {
public:
    MainThreadQueue() = default;
    MainThreadQueue(const MainThreadQueue&) = delete;
    MainThreadQueue& operator=(const MainThreadQueue&) = delete;

    // The process-wide queue the frame loop runs; tasks post their continuations here unless given another.
    static MainThreadQueue& Main();
    // Drops whatever is pending on the main queue, so one test's leftovers never run in the next.
    static void ResetMain();

    // Safe from any thread. An empty item raises ArgumentNullException.
    void Post(std::function<void()> item);
    // Main thread only. Runs items in post order until none is left, including those posted meanwhile; an item
    // that throws is logged and the rest still run. An item that re-posts itself every time keeps the pass going,
    // so work spread over frames belongs in a routine instead.
    void RunPending();
    std::size_t Pending() const;
    void Clear();

private:
    mutable std::mutex mutex;
    std::deque<std::function<void()>> items;
};

}  // namespace engine
