#pragma once
// Task<T>: the outcome of an operation that finishes later (a load, a service call). It is done once it has a
// result or has failed. Continuations added with Then never run inside Then or inside the call that completes
// the task: they are posted to the task's MainThreadQueue and run in the frame loop, in the order they were
// posted, so game code never finds itself re-entered from the middle of a completion. CompletionStep.h says
// when to use a task rather than the completion step or the main-thread queue.
//
// The main thread never blocks on an unfinished task; there is deliberately no Wait(). Code that needs the
// result checks IsDone() and handles the other case, adds a continuation, or co_awaits the task in a routine.
//
// A task's state belongs to the main thread. A service working on another thread posts to the main queue and
// completes its TaskCompletionSource from the posted item.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/events/Exceptions.h"
#include "engine/routines/MainThreadQueue.h"

namespace engine {

template <class T>
class TaskCompletionSource;

template <class T = void>
class Task {
public:
    // Task<void> carries no value; its state keeps an empty one so both share one implementation.
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    using Continuation = std::function<void(const Task&)>;

    // A task that nothing completes: it stays pending.
    Task() : state(std::make_shared<State>(MainThreadQueue::Main())) {}

    static Task FromResult(Value value, MainThreadQueue& queue = MainThreadQueue::Main())
        requires(!std::is_void_v<T>)
    {
        Task task(std::make_shared<State>(queue));
        task.Complete(std::move(value), {}, false);
        return task;
    }
    static Task FromResult(MainThreadQueue& queue = MainThreadQueue::Main())
        requires std::is_void_v<T>
    {
        Task task(std::make_shared<State>(queue));
        task.Complete(Value{}, {}, false);
        return task;
    }
    static Task FromError(std::string message, MainThreadQueue& queue = MainThreadQueue::Main()) {
        Task task(std::make_shared<State>(queue));
        task.Complete(std::nullopt, std::move(message), true);
        return task;
    }

    bool IsDone() const { return state->done; }
    bool IsFailed() const { return state->failed; }
    // Raises InvalidOperationException while the task is pending or when it failed.
    const Value& Result() const
        requires(!std::is_void_v<T>)
    {
        CheckResult();
        return *state->value;
    }
    void Result() const
        requires std::is_void_v<T>
    {
        CheckResult();
    }
    // Why the task failed; empty otherwise.
    const std::string& Error() const { return state->error; }

    // Posts the continuation when the task is done (at once if it already is). An error it raises is logged.
    void Then(Continuation continuation) const {
        if (!continuation) throw ArgumentNullException("Task::Then: continuation is empty");
        if (state->done)
            Post(*state, std::move(continuation));
        else
            state->continuations.push_back(std::move(continuation));
    }

private:
    friend class TaskCompletionSource<T>;

    struct State {
        explicit State(MainThreadQueue& queue) : queue(&queue) {}
        MainThreadQueue* queue;
        bool done = false;
        bool failed = false;
        std::optional<Value> value;
        std::string error;
        std::vector<Continuation> continuations;
    };

    explicit Task(std::shared_ptr<State> state) : state(std::move(state)) {}

    void CheckResult() const {
        if (!state->done) throw InvalidOperationException("Task: the result was read before the task finished");
        if (state->failed) throw InvalidOperationException("Task: the task failed: " + state->error);
    }

    bool Complete(std::optional<Value> value, std::string error, bool failed) const {
        if (state->done) return false;
        state->done = true;
        state->failed = failed;
        state->value = std::move(value);
        state->error = std::move(error);
        std::vector<Continuation> pending = std::move(state->continuations);
        state->continuations.clear();
        for (Continuation& continuation : pending) Post(*state, std::move(continuation));
        return true;
    }

    void Post(State& s, Continuation continuation) const {
        s.queue->Post([task = *this, continuation = std::move(continuation)] {
            CallGuarded("task continuation", [&] { continuation(task); });
        });
    }

    std::shared_ptr<State> state;
};

}  // namespace engine
