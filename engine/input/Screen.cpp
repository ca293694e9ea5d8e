/*
 * Reads the size from InputSystem's latest sample, 1080 by 1920 before the first.
 */
#include "engine/input/Screen.h"

#include "engine/input/InputSystem.h"

namespace engine {

int Screen::Width() { return InputSystem::Get().ScreenWidth(); }
int Screen::Height() { return InputSystem::Get().ScreenHeight(); }

}  // namespace engine
