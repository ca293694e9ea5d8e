#pragma once
// g++ 12 miscompiles a closure made inside a co_await expression: the closure is copied bit for bit and both
// copies are destroyed, so captures with destructors (shared_ptr, string, Task, Ref) are freed twice: a Ref's
// life block is then freed while other handles still count on it. Capturing conditions are therefore taken
// only as named objects; closures that capture pointers, references or plain values may be written in place.
// The same holds for a closure handed to a routine or task function inside the co_await (co_await
// Finish([popup] { ... })), which no wait type sees: tools/code/check_co_await_closures.py, run with the
// tests, finds those.
#include <type_traits>

namespace engine {

template <class F>
inline constexpr bool IsSafeRoutineCondition =
    std::is_lvalue_reference_v<F> || std::is_trivially_copyable_v<std::remove_cvref_t<F>>;

}  // namespace engine
