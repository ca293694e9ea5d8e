#pragma once
// One finger on the screen as sampled for the current frame. Positions are screen pixels, origin bottom left.
#include "engine/math/Vector2.h"

namespace engine {

enum class TouchPhase {
    Began,       // put down this frame
    Moved,       // moved since the last frame
    Stationary,  // down and not moved
    Ended,       // lifted this frame
    Canceled     // taken away by the system this frame (treated as lifted)
};

struct Touch {
    int fingerId = 0;
    Vector2 position;
    // Movement since the last frame; zero in the frame the finger went down.
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
