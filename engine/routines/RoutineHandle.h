#pragma once
#include <cstdint>

namespace engine {

// Names one started routine. Ids are never reused, so a handle kept past its routine's end stays harmless.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

}  // namespace engine
