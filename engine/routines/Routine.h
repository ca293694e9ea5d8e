#pragma once
// Routine: the return type of the engine's coroutines.
//
//     Routine Lamp::Blink() {
//         for (;;) {
//             SetLit(!IsLit());
//             co_await WaitForSeconds{0.2f};
//         }
//     }
//
// A Routine is created suspended and does nothing until a RoutineScheduler starts it; destroying one that was
// never started frees its frame. Inside a routine only these waits can be awaited: NextFrame, WaitForSeconds,
// WaitForSecondsRealtime, WaitUntil, WaitWhile, a RoutineHandle (until that routine has ended), a Routine value
// (started as a child with the same owner, awaited to its end; stopping the parent stops it) and a Task<T>
// (until it is done; the co_await gives the task back to read its result or error). Anything else does not
// compile, because the scheduler could never resume it.
//
// Coroutine lambdas must not capture by reference, nor capture anything they need after their first wait.
// The captures live in the lambda object, not in the coroutine frame: the lambda passed to Start is a temporary
// that is gone by the time the routine resumes, so every capture, by reference or by value, then dangles.
// Parameters, by contrast, are copied into the frame. Write routines as member functions (the scheduler stops
// them with their owner), or free functions and captureless lambdas that take what they need as by-value
// parameters; state shared with the outside goes in a std::shared_ptr passed by value. For the same reason a
// closure a routine hands out (a task continuation, an event handler) may outlive the frame: it holds shared
// state, never references to the routine's locals.
//
// g++ 12 also miscompiles closures written inside a co_await expression (see RoutineCondition.h): a lambda that
// captures something with a destructor is named in a statement of its own before it is handed to co_await, or
// to a routine or function called inside it.
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/routines/NextFrame.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/routines/Task.h"
#include "engine/routines/WaitForSeconds.h"
#include "engine/routines/WaitForSecondsRealtime.h"
#include "engine/routines/WaitUntil.h"
#include "engine/routines/WaitWhile.h"

namespace engine {

class Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    // What a suspended routine asked to wait for; the scheduler measures it from the current frame.
    struct Wait {
        enum class Kind { NextFrame, ScaledSeconds, RealSeconds, Until, While, Handle, Child };
        Kind kind = Kind::NextFrame;
        double seconds = 0;
        std::function<bool()> condition;
        RoutineHandle handle;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // False once started (the scheduler owns the frame then) or moved from.
    explicit operator bool() const { return static_cast<bool>(frame); }

private:
    friend class RoutineScheduler;
    explicit Routine(Frame frame) : frame(frame) {}
    Frame Release() { return std::exchange(frame, {}); }

    Frame frame;
};

struct Routine::promise_type {
    template <class T>
    struct TaskAwaiter {
        Task<T> task;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        Task<T> await_resume() const { return task; }
    };

    Routine get_return_object() noexcept { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    // The scheduler logs it with the routine's name once the step is over, and ends the routine.
    void unhandled_exception() noexcept { error = std::current_exception(); }

    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(WaitForSeconds wait);
    std::suspend_always await_transform(WaitForSecondsRealtime wait);
    // An empty condition raises ArgumentNullException inside the routine.
    template <bool resumeWhen>
    std::suspend_always await_transform(ConditionWait<resumeWhen> wait) {
        WaitFor(std::move(wait.condition), resumeWhen);
        return {};
    }
    std::suspend_always await_transform(RoutineHandle handle);
    std::suspend_always await_transform(Routine&& routine);
    template <class T>
    TaskAwaiter<T> await_transform(Task<T> task) {
        WaitFor([task] { return task.IsDone(); }, true);
        return TaskAwaiter<T>{std::move(task)};
    }
    void WaitFor(std::function<bool()> condition, bool resumeWhen);

    Wait wait;
    // The routine handed to co_await, until the scheduler starts it right after this step.
    Routine child;
    std::exception_ptr error;
};

}  // namespace engine
