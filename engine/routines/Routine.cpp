/*
 * Owns a coroutine frame and records what its routine waits for. Each co_await goes through an
 * overload that replaces the promise's wait with a fresh one, fills in its kind and data, and
 * suspends; nothing here resumes the routine. Moving a Routine hands over the frame, and
 * destroying it destroys the frame.
 */
#include "engine/routines/Routine.h"

#include "engine/events/Exceptions.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        // The frame held so far has no other owner here and must go before the handle is replaced;
        // the self-check above keeps a self-move from destroying it.
        if (frame) frame.destroy();
        frame = std::exchange(other.frame, {});
    }
    return *this;
}

Routine::~Routine() {
    if (frame) frame.destroy();
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    // A default Wait stands for the next frame; assigning it also clears data left by the previous
    // wait.
    wait = Wait{};
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
    wait = Wait{};
    wait.kind = Wait::Kind::ScaledSeconds;
    wait.seconds = w.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    wait = Wait{};
    wait.kind = Wait::Kind::RealSeconds;
    wait.seconds = w.seconds;
    return {};
}

void Routine::promise_type::WaitFor(std::function<bool()> condition, bool resumeWhen) {
    // Checked before the wait is touched, so a throw leaves the earlier one as it was.
    if (!condition) {
        throw ArgumentNullException(resumeWhen ? "WaitUntil: the condition is empty" : "WaitWhile: the condition is empty");
    }
    wait = Wait{};
    wait.kind = resumeWhen ? Wait::Kind::Until : Wait::Kind::While;
    wait.condition = std::move(condition);
}

std::suspend_always Routine::promise_type::await_transform(RoutineHandle handle) {
    wait = Wait{};
    wait.kind = Wait::Kind::Handle;
    wait.handle = handle;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine&& routine) {
    if (!routine) throw ArgumentNullException("co_await Routine: the routine is empty or already started");
    // The promise takes ownership, so the child is kept with the routine that awaits it.
    child = std::move(routine);
    wait = Wait{};
    wait.kind = Wait::Kind::Child;
    return {};
}

}  // namespace engine
