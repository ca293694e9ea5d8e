#pragma once
// Turns the window's SDL events into the input injector's fingers, mouse and keys: the left mouse button is
// finger 0 as well as the mouse (down: began, motion while down: moved, up: ended), in drawable pixels from the
// bottom left of the drawn area. The injector queues the changes, one per frame, so no click is lost.
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

union SDL_Event;

namespace engine {

class InputInjector;

class WindowInput {
public:
    // What the run loop has to do about an event, besides the input.
    enum class Action { None, FocusLost, FocusGained, Resized, Minimised, Restored, ToggleFullscreen, Quit };

    // From window points (origin top left) to the screen's pixels (origin bottom left of the drawn area).
    struct Mapping {
        float scaleX = 1, scaleY = 1;  // drawable pixels per point
        int drawableHeight = 1;
        int viewportX = 0, viewportY = 0;  // the drawn area inside the drawable, from the bottom left
    };

    explicit WindowInput(InputInjector& injector) : injector(injector) {}
    void SetMapping(const Mapping& value) { mapping = value; }
    Vector2 ToScreen(int x, int y) const;

    Action Handle(const SDL_Event& event);
    // The window lost its focus: finger 0 is taken away (canceled) and the mouse buttons and keys let go.
    void LoseFocus();

    static KeyCode MapKey(int sdlKeycode);

private:
    InputInjector& injector;
    Mapping mapping;
    bool fingerDown = false;
    bool buttons[3] = {};
    bool keys[KeyCodeCount] = {};
};

}  // namespace engine
