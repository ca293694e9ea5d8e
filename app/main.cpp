// spycity: the window by default, --headless for runs without a display (tests, bots, benchmarks).
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/CommandLine.h"
#include "app/HeadlessRun.h"
#include "app/WindowRun.h"
#include "engine/window/Window.h"
#include "engine/input/InputScript.h"
#include "engine/events/Log.h"

// The engine's and the game's types are in the type registry before main starts: each type's .cpp registers it
// from a static initialiser (ENGINE_REGISTER_TYPE). No code refers to those objects by name, so they survive
// only because CMakeLists.txt links the engine and game archives whole (WHOLE_ARCHIVE); a program linked
// without that misses the types, and documents naming them fail with "unknown component type".
int main(int argc, char** argv) {
    std::string error;
    std::optional<CommandLine> options = CommandLine::Parse(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "spycity: %s\n\n%s", error.c_str(), CommandLine::Usage().c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    // A script is checked whole before anything starts.
    std::optional<engine::InputScript> script;
    if (!options->inputScript.empty()) {
        script = engine::InputScript::Load(options->inputScript, error);
        if (!script) {
            std::fprintf(stderr, "spycity: %s\n", error.c_str());
            return 2;
        }
    }
    // The bot plays headless.
    if (!options->headless && !options->bot) {
        // Without a display the game says so and runs headless.
        if (std::unique_ptr<engine::Window> window = OpenWindow(*options)) {
            return RunWindow(*options, *window, script ? &*script : nullptr);
        }
    }
    return RunHeadless(*options, script ? &*script : nullptr);
}
