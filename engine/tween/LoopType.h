#pragma once

namespace engine {

// How a tween or sequence repeats: from the start again, back and forth, or carrying on from where the last
// loop ended.
enum class LoopType { Restart, Yoyo, Incremental };

}  // namespace engine
