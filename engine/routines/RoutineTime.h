#pragma once
#include <cstdint>

namespace engine {

// The frame loop's clocks as the routine scheduler sees them; set once at the start of each frame.
struct RoutineTime {
    double scaledTime = 0;
    double realTime = 0;
    std::uint64_t frame = 0;
};

}  // namespace engine
