#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct CommandLine {
    bool help = false;
    bool headless = false;
    int frames = 600;
    // A headless bot plays, until the game's end or maxMinutes of game time (unless --frames is given).
    bool bot = false;
    double maxMinutes = 240;
    int botRegions = 0;  // the bot's run ends once this many regions are captured; 0: all of them
    std::optional<std::uint32_t> seed;
    std::string dataDir;
    std::string contentDir;
    std::string inputScript;  // a headless run replays it (engine/input/InputScript.h)
    std::string summaryFile;  // a headless run writes its summary there at the end
    double clockOffsetSeconds = 0;  // the device date and time read this much later (earlier when negative)

    // The window's.
    bool framesGiven = false;  // a window runs until it is closed unless --frames is given
    int windowWidth = 0;       // 0: the default size
    int windowHeight = 0;
    bool offscreen = false;
    bool mute = false;
    struct Screenshot {
        int frame = 0;
        std::string file;
    };
    std::vector<Screenshot> screenshots;

    // The frames a headless run steps: --frames when given, else a bot's game minutes, else the default.
    int HeadlessFrames() const;

    // The clock offset in the device clock's 100 ns ticks.
    std::int64_t ClockOffsetTicks() const;

    // None when the arguments are wrong; error then says why.
    static std::optional<CommandLine> Parse(int argc, char** argv, std::string& error);
    static std::string Usage();
};
