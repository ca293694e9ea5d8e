/*
 * Turns the program's arguments into one checked set of options, or into an error text for the
 * user. Parse walks the arguments once, fills a local CommandLine and hands it back only after the
 * last check, so a failed parse gives the caller no half-filled options. A flag that needs a value
 * takes the next argument, and numbers go through ParseNumber before their range is checked.
 * HeadlessFrames and ClockOffsetTicks afterwards convert the parsed figures into the units of a
 * run, and rely on the ranges Parse enforced.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace {

// Reads the whole text as one number, without regard to the locale. Leading spaces and a leading
// plus sign are refused, and so is a minus sign when T is unsigned.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // from_chars stops quietly at the first character it cannot use, so the end has to be compared
    // too: "12x" reads 12 but leaves the x, and is refused. Empty text fails through ec.
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

// The defaults are plain text here, not read from the options' fields, so a changed default has to
// be changed in both places.
std::string CommandLine::Usage() {
    return "usage: spycity [options]\n"
           "  --headless        run without a window, stepping frames at a fixed 1/60 s\n"
           "  --frames N        how many frames a headless run steps (default 600)\n"
           "  --bot             a headless run is played by the bot, through input alone\n"
           "  --max-minutes M   the game minutes a bot plays at most (default 240); --frames wins\n"
           "  --bot-regions N   a bot's run ends once N regions are captured (default: all, the game's end)\n"
           "  --seed S          seed of the random sources (default: from the system)\n"
           "  --data-dir DIR    where saves and preferences live (default: $SPYCITY_DATA_DIR,\n"
           "                    $XDG_DATA_HOME/spycity or ~/.local/share/spycity)\n"
           "  --content DIR     the content folder with manifest.json (default: the built-in one)\n"
           "  --input FILE      a headless run replays this script of touches, mouse buttons and keys\n"
           "  --summary FILE    a headless run writes a JSON summary of the game's state there at the end\n"
           "  --clock-offset S  the device date and time read S seconds later (earlier when negative)\n"
           "  --window-size WxH the window's size in points (default 540x960, or the largest 9:16 that fits)\n"
           "  --offscreen       draw on SDL's offscreen video driver, without a display\n"
           "  --screenshot N=F  write the frame numbered N as the PNG file F (repeatable); steps at a fixed 1/60 s\n"
           "  --mute            play no sound\n"
           "  --help            this text\n";
}

// An explicit frame count wins; without one, only a bot's run is measured in game minutes, at 60
// frames a second. 240 minutes give 240 * 60 * 60 = 864000 frames, and the week Parse allows gives
// 36288000, which still fits an int.
int CommandLine::HeadlessFrames() const {
    if (framesGiven || !bot) return frames;
    return static_cast<int>(std::llround(maxMinutes * 60.0 * 60.0));
}

// A tick is a ten-millionth of a second: 960 seconds become 9600000000 ticks, already too many for
// 32 bits. The century limit in Parse keeps the product near 3.2e16, well within 64 bits.
std::int64_t CommandLine::ClockOffsetTicks() const {
    return static_cast<std::int64_t>(std::llround(clockOffsetSeconds * 1e7));
}

// Writes error only when it returns nullopt. A repeated option overwrites its earlier value,
// except --screenshot, which collects. --help only sets a flag, so a wrong argument after it still
// fails the parse.
std::optional<CommandLine> CommandLine::Parse(int argc, char** argv, std::string& error) {
    CommandLine options;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Captures i by reference: taking the value moves the loop past it, so it isn't read again
        // as an option. The next argument is taken even when it starts with a dash, which
        // --clock-offset -30 needs.
        auto value = [&](std::string_view flag) -> std::optional<std::string_view> {
            if (i + 1 >= argc) {
                error = std::string(flag) + " needs a value";
                return std::nullopt;
            }
            return std::string_view(argv[++i]);
        };
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--frames") {
            auto v = value(arg);
            if (!v) return std::nullopt;
            if (!ParseNumber(*v, options.frames) || options.frames < 0) {
                error = "--frames takes a whole number of 0 or more, not '" + std::string(*v) + "'";
                return std::nullopt;
            }
            // Kept apart from the count, so that asking for exactly the default number of frames
            // still overrides a bot's minutes.
            options.framesGiven = true;
        } else if (arg == "--bot") {
            options.bot = true;
        } else if (arg == "--max-minutes") {
            auto v = value(arg);
            if (!v) return std::nullopt;
            // Up to a week of game time, so that the frame count stays a whole number of frames.
            if (!ParseNumber(*v, options.maxMinutes) || !std::isfinite(options.maxMinutes) || options.maxMinutes <= 0 ||
                options.maxMinutes > 7 * 24 * 60) {
                error = "--max-minutes takes a number of game minutes above 0 and up to a week, not '" +
                        std::string(*v) + "'";
                return std::nullopt;
            }
        } else if (arg == "--bot-regions") {
            auto v = value(arg);
            if (!v) return std::nullopt;
            // GameBot::EndAtRegions takes 0 for every region of the map, so a count given here
            // starts from 1.
            if (!ParseNumber(*v, options.botRegions) || options.botRegions < 1) {
                error = "--bot-regions takes a whole number of regions from 1, not '" + std::string(*v) + "'";
                return std::nullopt;
            }
        } else if (arg == "--seed") {
            auto v = value(arg);
            if (!v) return std::nullopt;
            std::uint32_t seed = 0;
            // The 32-bit unsigned type sets the range: 4294967296 overflows and -1 has a sign, so
            // both fail here without a comparison.
            if (!ParseNumber(*v, seed)) {
                error = "--seed takes a whole number from 0 to 4294967295, not '" + std::string(*v) + "'";
                return std::nullopt;
            }
            options.seed = seed;
        } else if (arg == "--data-dir") {
            auto v = value(arg);
            if (!v) return std::nullopt;
            // An empty folder would mean the default one: a run asked to write elsewhere must not write there.
            if (v->empty()) {
                error = "--data-dir needs a folder, not an empty text";
                return std::nullopt;
            }
            options.dataDir = *v;
        } else if (arg == "--content") {
            auto v = value(arg);
            if (!v) return std::nullopt;
            options.contentDir = *v;
        } else if (arg == "--input") {
            auto v = value(arg);
            if (!v) return std::nullopt;
            options.inputScript = *v;
        } else if (arg == "--summary") {
            auto v = value(arg);
            if (!v) return std::nullopt;
            options.summaryFile = *v;
        } else if (arg == "--clock-offset") {
            auto v = value(arg);
            if (!v) return std::nullopt;
            // Within a century either way, so that the shifted date stays a date.
            constexpr double limit = 100.0 * 365.25 * 86400.0;
            // from_chars also accepts "inf" and "nan". A nan compares false with the limit and
            // would slip past it, hence the separate isfinite test, as for --max-minutes.
            if (!ParseNumber(*v, options.clockOffsetSeconds) || !std::isfinite(options.clockOffsetSeconds) ||
                std::fabs(options.clockOffsetSeconds) > limit) {
                error = "--clock-offset takes a number of seconds within a century, such as 960 or -30, not '" +
                        std::string(*v) + "'";
                return std::nullopt;
            }
        } else if (arg == "--window-size") {
            auto v = value(arg);
            if (!v) return std::nullopt;
            std::size_t x = v->find('x');
            // The missing x is tested first, as x + 1 would otherwise wrap round to 0. "540x"
            // leaves an empty height and "540x960x2" leaves "960x2"; ParseNumber refuses both.
            if (x == std::string_view::npos || !ParseNumber(v->substr(0, x), options.windowWidth) ||
                !ParseNumber(v->substr(x + 1), options.windowHeight) || options.windowWidth < 1 ||
                options.windowHeight < 1 || options.windowWidth > 16384 || options.windowHeight > 16384) {
                error = "--window-size takes WIDTHxHEIGHT in points, such as 540x960, not '" + std::string(*v) + "'";
                return std::nullopt;
            }
        } else if (arg == "--offscreen") {
            options.offscreen = true;
        } else if (arg == "--mute") {
            options.mute = true;
        } else if (arg == "--screenshot") {
            auto v = value(arg);
            if (!v) return std::nullopt;
            // Splits at the first equals sign, so the file name may contain more of them. In
            // "120=city.png" eq is 3; in "120=" eq + 1 equals the size, which means no file name.
            std::size_t eq = v->find('=');
            Screenshot shot;
            if (eq == std::string_view::npos || !ParseNumber(v->substr(0, eq), shot.frame) || shot.frame < 1 ||
                eq + 1 == v->size()) {
                error = "--screenshot takes FRAME=FILE with a frame number from 1, such as 120=city.png, not '" +
                        std::string(*v) + "'";
                return std::nullopt;
            }
            shot.file = v->substr(eq + 1);
            options.screenshots.push_back(shot);
        } else {
            // Names are matched whole, so "--frames=10" and a bare word without dashes end up here
            // as well.
            error = "unknown option '" + std::string(arg) + "'";
            return std::nullopt;
        }
    }
    // Checked after the loop, so the two options clash in whichever order they were given.
    if (options.bot && options.inputScript.size()) {
        error = "--bot plays by itself and takes no --input script";
        return std::nullopt;
    }
    return options;
}
