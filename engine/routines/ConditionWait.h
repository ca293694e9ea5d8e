#pragma once
#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/routines/RoutineCondition.h"

namespace engine {

// co_await a ConditionWait (spelled WaitUntil or WaitWhile): resumes in the first routine pass where the
// condition gives resumeWhen. It is asked once per pass from the next frame on, so a condition that already
// gives it still costs one frame. It is only asked while the routine is suspended on it, so it may refer to
// the routine's own locals.
template <bool resumeWhen>
class ConditionWait {
public:
    explicit ConditionWait(std::function<bool()> condition) : condition(std::move(condition)) {}
    template <class F>
        requires(!std::same_as<std::remove_cvref_t<F>, std::function<bool()>> && std::is_invocable_r_v<bool, F&>)
    explicit ConditionWait(F&& condition) : condition(std::forward<F>(condition)) {
        static_assert(IsSafeRoutineCondition<F>,
                      "a lambda whose captures have destructors must be named before the co_await "
                      "(see engine/routines/RoutineCondition.h)");
    }

    std::function<bool()> condition;
};

}  // namespace engine
