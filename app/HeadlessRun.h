#pragma once
#include "app/CommandLine.h"

// Loads the manifest's first scene, steps the frames, raises the loss of focus and returns the exit code.
int RunHeadless(const CommandLine& options);
