#pragma once

namespace engine {

// co_await WaitForSecondsRealtime{s}: like WaitForSeconds on real time, which goes on while the game is paused.
struct WaitForSecondsRealtime {
    float seconds = 0;
};

}  // namespace engine
