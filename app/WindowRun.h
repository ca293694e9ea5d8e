#pragma once
#include <memory>

#include "app/CommandLine.h"

namespace engine {
class InputScript;
class Window;
}  // namespace engine

// Opens the window the options ask for; none when there is no display (or no OpenGL 3.3 on it), after one
// line saying so.
std::unique_ptr<engine::Window> OpenWindow(const CommandLine& options);

// Runs the game in the window until it is closed (or for --frames frames): frames step by the measured wall time,
// or by a fixed 1/60 s when screenshots are asked for; an input script's events are posted at their frames,
// scaled to the window's screen. Closing raises the loss of focus, so the game saves. Returns the exit code.
int RunWindow(const CommandLine& options, engine::Window& window, engine::InputScript* script = nullptr);
