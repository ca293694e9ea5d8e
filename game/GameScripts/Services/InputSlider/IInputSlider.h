#pragma once
#include "engine/math/Vector3.h"
#include "game/GameScripts/Infrastructure/Services/IInjectable.h"

// A drag turned into a smoothed movement per frame, in the main camera's local space.
class IInputSlider : public IInjectable {
public:
    virtual engine::Vector3 Axis() const = 0;
};
