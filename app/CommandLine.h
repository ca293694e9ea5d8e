#pragma once
#include <cstdint>
#include <optional>
#include <string>

struct CommandLine {
    bool help = false;
    bool headless = false;
    int frames = 600;
    std::optional<std::uint32_t> seed;
    std::string dataDir;
    std::string contentDir;
    std::string inputScript;  // a headless run replays it (engine/input/InputScript.h)
    std::string summaryFile;  // a headless run writes its summary there at the end

    // None when the arguments are wrong; error then says why.
    static std::optional<CommandLine> Parse(int argc, char** argv, std::string& error);
    static std::string Usage();
};
