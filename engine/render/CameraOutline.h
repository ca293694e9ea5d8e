#pragma once
// The outline effect on the main camera. The headless game keeps only whether it is enabled; a window draws
// outlines while it is.
#include "engine/core/Behaviour.h"

namespace engine {

class CameraOutline : public Behaviour {
public:
    CameraOutline() = default;
};

}  // namespace engine
