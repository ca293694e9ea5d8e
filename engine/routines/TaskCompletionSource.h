#pragma once
// The producer's side of a Task: whoever runs the operation keeps the source and completes it once. Copies share
// one task.
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/events/Exceptions.h"
#include "engine/routines/MainThreadQueue.h"
#include "engine/routines/Task.h"

namespace engine {

template <class T = void>
class TaskCompletionSource {
public:
    using Value = typename Task<T>::Value;

    // The task's continuations are posted to the queue, which must outlive the task.
    explicit TaskCompletionSource(MainThreadQueue& queue = MainThreadQueue::Main())
        : task(std::make_shared<typename Task<T>::State>(queue)) {}

    Task<T> GetTask() const { return task; }

    // The Set... calls raise InvalidOperationException when the task is already done; the TrySet... calls
    // return false instead.
    void SetResult(Value value)
        requires(!std::is_void_v<T>)
    {
        if (!TrySetResult(std::move(value))) ThrowCompleted();
    }
    void SetResult()
        requires std::is_void_v<T>
    {
        if (!TrySetResult()) ThrowCompleted();
    }
    bool TrySetResult(Value value)
        requires(!std::is_void_v<T>)
    {
        return task.Complete(std::move(value), {}, false);
    }
    bool TrySetResult()
        requires std::is_void_v<T>
    {
        return task.Complete(Value{}, {}, false);
    }
    void SetFailed(std::string error) {
        if (!TrySetFailed(std::move(error))) ThrowCompleted();
    }
    bool TrySetFailed(std::string error) { return task.Complete(std::nullopt, std::move(error), true); }

private:
    [[noreturn]] static void ThrowCompleted() {
        throw InvalidOperationException("TaskCompletionSource: the task is already completed");
    }

    Task<T> task;
};

}  // namespace engine
