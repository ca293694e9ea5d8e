#pragma once
#include "app/CommandLine.h"

namespace engine {
class InputScript;
}

// Loads the manifest's first scene, steps the frames (replaying the input script, when there is one, before each
// frame's input sampling), raises the loss of focus, writes the summary when asked and returns the exit code.
int RunHeadless(const CommandLine& options, engine::InputScript* script = nullptr);
