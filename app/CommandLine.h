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

    // None when the arguments are wrong; error then says why.
    static std::optional<CommandLine> Parse(int argc, char** argv, std::string& error);
    static std::string Usage();
};
