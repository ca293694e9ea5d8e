#pragma once
#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/routines/RoutineCondition.h"

namespace engine {

// co_await WaitWhile{condition}: the mirror of WaitUntil; resumes in the first pass where the condition is false.
class WaitWhile {
public:
    explicit WaitWhile(std::function<bool()> condition) : condition(std::move(condition)) {}
    template <class F>
        requires(!std::same_as<std::remove_cvref_t<F>, std::function<bool()>> && std::is_invocable_r_v<bool, F&>)
    explicit WaitWhile(F&& condition) : condition(std::forward<F>(condition)) {
        static_assert(IsSafeRoutineCondition<F>,
                      "a lambda whose captures have destructors must be named before the co_await "
                      "(see engine/routines/RoutineCondition.h)");
    }

    std::function<bool()> condition;
};

}  // namespace engine
