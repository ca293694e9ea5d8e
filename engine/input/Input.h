#pragma once
// The frame's input as the game reads it: touches, the mouse and keys, all as sampled at the start of the
// frame (see InputSystem). Positions are screen pixels with the origin at the bottom left.
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector3.h"

namespace engine {

class Input {
public:
    static int TouchCount();
    // Touches in the order their fingers went down; an index outside 0..TouchCount()-1 throws
    // ArgumentOutOfRangeException.
    static Touch GetTouch(int index);

    // Button 0 is the left button, 1 the right, 2 the middle. Held, pressed this frame, released this frame.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // z is 0.
    static Vector3 MousePosition();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool AnyKey();
};

}  // namespace engine
