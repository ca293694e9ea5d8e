/*
 * Translates SDL events into calls on the input injector and tells the caller what else an event
 * asks for. Handle updates the held state of the finger, buttons and keys along with each call, so
 * that presses and releases reach the injector in pairs. LoseFocus lets go of everything still
 * held, since the releases may go to another window. Positions are right only while SetMapping is
 * kept in step with the window's size and viewport.
 */
#include "engine/window/WindowInput.h"

#include <SDL.h>

#include "engine/input/InputInjector.h"

namespace engine {

namespace {

// SDL's left, middle and right buttons as the engine's 0, 2 and 1; others are not read.
int MapButton(Uint8 button) {
    // The -1 makes Handle leave the event before it indexes the three-element buttons array.
    switch (button) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

}  // namespace

// With a scale of 2, a drawable height of 1920 and the viewport at 0, 0, the point (10, 20)
// becomes (20, 1880). Points in the bars give values outside the viewport, as nothing is clamped.
Vector2 WindowInput::ToScreen(int x, int y) const {
    float px = x * mapping.scaleX;
    float pyFromBottom = mapping.drawableHeight - y * mapping.scaleY;
    return {px - mapping.viewportX, pyFromBottom - mapping.viewportY};
}

KeyCode WindowInput::MapKey(int k) {
    // The three ranges map by offset, so KeyCode must keep its letters, digits and function keys
    // consecutive and in SDL's order.
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        default: return KeyCode::None;
    }
}

WindowInput::Action WindowInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Action::Quit;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_CLOSE: return Action::Quit;
                // Everything is let go before the caller hears of the lost focus.
                case SDL_WINDOWEVENT_FOCUS_LOST: LoseFocus(); return Action::FocusLost;
                case SDL_WINDOWEVENT_FOCUS_GAINED: return Action::FocusGained;
                case SDL_WINDOWEVENT_SIZE_CHANGED: return Action::Resized;
                case SDL_WINDOWEVENT_MINIMIZED: return Action::Minimised;
                case SDL_WINDOWEVENT_RESTORED: return Action::Restored;
                default: return Action::None;
            }
        case SDL_MOUSEBUTTONDOWN: {
            int button = MapButton(event.button.button);
            if (button < 0) return Action::None;
            Vector2 at = ToScreen(event.button.x, event.button.y);
            // The position goes first, so the press happens where the pointer is now and not where
            // it last moved.
            injector.SetMousePosition(at);
            // A second down without an up between them is not passed on as another press.
            if (!buttons[button]) injector.PressMouse(button);
            buttons[button] = true;
            if (button == 0 && !fingerDown) {
                injector.BeginTouch(0, at);
                fingerDown = true;
            }
            return Action::None;
        }
        case SDL_MOUSEMOTION: {
            Vector2 at = ToScreen(event.motion.x, event.motion.y);
            injector.SetMousePosition(at);
            if (fingerDown) injector.MoveTouch(0, at);
            return Action::None;
        }
        case SDL_MOUSEBUTTONUP: {
            int button = MapButton(event.button.button);
            if (button < 0) return Action::None;
            Vector2 at = ToScreen(event.button.x, event.button.y);
            injector.SetMousePosition(at);
            // After LoseFocus the button no longer counts as held, so a late up event releases
            // nothing twice.
            if (buttons[button]) injector.ReleaseMouse(button);
            buttons[button] = false;
            if (button == 0 && fingerDown) {
                injector.EndTouch(0, at);
                fingerDown = false;
            }
            return Action::None;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Key repeats from the system are dropped; holding a key is one press.
            if (event.key.repeat) return Action::None;
            bool down = event.type == SDL_KEYDOWN;
            // F11 is taken here and never pressed in the injector. Its release still comes through
            // below, but finds the key not held and does nothing.
            if (down && event.key.keysym.sym == SDLK_F11) return Action::ToggleFullscreen;
            KeyCode key = MapKey(event.key.keysym.sym);
            if (key == KeyCode::None) return Action::None;
            // A reference into the held keys, so the assignment below records the new state for
            // the next event.
            bool& held = keys[static_cast<int>(key)];
            if (down && !held) injector.PressKey(key);
            if (!down && held) injector.ReleaseKey(key);
            held = down;
            return Action::None;
        }
        default: return Action::None;
    }
}

void WindowInput::LoseFocus() {
    // The touch is canceled and not ended, so losing the focus is not reported as the finger
    // lifting normally.
    if (fingerDown) injector.CancelTouch(0);
    fingerDown = false;
    for (int b = 0; b < 3; ++b) {
        if (buttons[b]) injector.ReleaseMouse(b);
        buttons[b] = false;
    }
    // The array is indexed by KeyCode, so each index casts straight back to its key.
    for (std::size_t k = 0; k < KeyCodeCount; ++k) {
        if (keys[k]) injector.ReleaseKey(static_cast<KeyCode>(k));
        keys[k] = false;
    }
}

}  // namespace engine
