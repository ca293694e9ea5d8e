#pragma once
// The designers wire a character's parts on its template; an operation that needs a part that is not set
// raises the null-reference error naming the class, the operation, the object and the part, which ends the
// current callback only.
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Exceptions.h"

[[noreturn, gnu::cold]] inline void ThrowMissingPart(const engine::Component& owner, std::string_view className,
                                                 std::string_view operation, std::string_view what) {
    throw engine::NullReferenceException(
        fmt::format("{}::{} on '{}': no {} is set.", className, operation, owner.Name(), what));
}

// Called in every frame's callbacks, so the check stays small and the error path out of line.
template <class T>
T& RequiredPart(const engine::Ref<T>& part, const engine::Component& owner, std::string_view className,
                std::string_view operation, std::string_view what) {
    T* value = part.Get();
    if (!value) [[unlikely]] ThrowMissingPart(owner, className, operation, what);
    return *value;
}
