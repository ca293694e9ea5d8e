#pragma once
#include <memory>
#include <string_view>

#include "app/CommandLine.h"

namespace engine {
class IClock;
class InputScript;
}  // namespace engine

// The fixed frame length of headless runs, and of window runs that take screenshots.
inline constexpr float FixedFrameTime = 1.0f / 60.0f;

// The start of every run: the data folder, the seeds, the clock, the content manifest and the load of its first
// scene; the log line names the run's length. False, with the failure logged, when the content cannot start.
bool StartRun(const CommandLine& options, std::shared_ptr<engine::IClock> clock, std::string_view length);
// The end of every run after the given number of frames: raises the loss of focus (the game saves), writes the
// summary when asked, resets the world and returns the exit code.
int FinishRun(const CommandLine& options, int frames);

// Loads the manifest's first scene, steps the frames (replaying the input script, when there is one, before each
// frame's input sampling), raises the loss of focus, writes the summary when asked and returns the exit code.
int RunHeadless(const CommandLine& options, engine::InputScript* script = nullptr);
