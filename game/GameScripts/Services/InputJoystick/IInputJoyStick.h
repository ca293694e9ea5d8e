#pragma once
#include "engine/math/Vector2.h"
#include "game/GameScripts/Infrastructure/Services/IService.h"

// A floating joystick under the pointer: where it went down is the centre, and the drag from it is the axis.
class IInputJoyStick : public IService {
public:
    // Length 0 at the centre, growing linearly to 1 at the radius and staying 1 beyond it.
    virtual engine::Vector2 GetAxis() const = 0;
};
