/*
 * Forwards the game's input queries to InputSystem and holds no state of its own. Touches are read
 * from its list by index, and the mouse point is widened to three dimensions.
 */
#include "engine/input/Input.h"

#include <string>

#include "engine/events/Exceptions.h"
#include "engine/input/InputSystem.h"

namespace engine {

int Input::TouchCount() { return static_cast<int>(InputSystem::Get().Touches().size()); }

// With two touches, indices 0 and 1 return a Touch by value, and 2 or -1 throws. The test for
// negatives has to come before the index is cast to an unsigned type.
Touch Input::GetTouch(int index) {
    const auto& touches = InputSystem::Get().Touches();
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        throw ArgumentOutOfRangeException("index", std::to_string(index));
    }
    return touches[static_cast<std::size_t>(index)];
}

bool Input::GetMouseButton(int button) { return InputSystem::Get().MouseButton(button); }
bool Input::GetMouseButtonDown(int button) { return InputSystem::Get().MouseButtonDown(button); }
bool Input::GetMouseButtonUp(int button) { return InputSystem::Get().MouseButtonUp(button); }

Vector3 Input::MousePosition() {
    Vector2 p = InputSystem::Get().MousePosition();
    return {p.x, p.y, 0.0f};
}

bool Input::GetKey(KeyCode key) { return InputSystem::Get().Key(key); }
bool Input::GetKeyDown(KeyCode key) { return InputSystem::Get().KeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return InputSystem::Get().KeyUp(key); }
bool Input::AnyKey() { return InputSystem::Get().AnyKey(); }

}  // namespace engine
