#pragma once

namespace engine {

// Fast turns each Euler angle the short way (at most 180 degrees); FastBeyond360 takes the angles as given, so
// (0, 0, -360) from (0, 0, 0) is one full turn.
enum class RotateMode { Fast, FastBeyond360 };

}  // namespace engine
