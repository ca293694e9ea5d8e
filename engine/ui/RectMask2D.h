#pragma once
// Clips the elements beneath it to its own rectangle: they are drawn and hit only inside it. Scroll views
// put one on their viewport.
#include "engine/core/Behaviour.h"

namespace engine {

class RectMask2D : public Behaviour {
public:
    RectMask2D() = default;
};

}  // namespace engine
