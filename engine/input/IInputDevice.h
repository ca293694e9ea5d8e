#pragma once
// A source of input: the window's event pump, or the injector that tests and the headless bot drive.
#include "engine/input/InputFrame.h"

namespace engine {

class IInputDevice {
public:
    virtual ~IInputDevice() = default;
    // Called once per frame, in the input phase. The device writes the whole state of the frame.
    virtual void Sample(InputFrame& frame) = 0;
};

}  // namespace engine
