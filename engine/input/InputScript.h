#pragma once
// A script of input for a headless run or a test, replayed through the input injector:
//     {"screen": [1080, 1920],
//      "events": [{"frame": 30, "touch": "begin", "finger": 0, "at": [540, 600]},
//                 {"frame": 31, "touch": "move", "at": [540, 700]}, {"frame": 90, "touch": "end"},
//                 {"frame": 95, "mouse": "press", "button": 0, "at": [10, 10]}, {"frame": 96, "mouse": "release"},
//                 {"frame": 100, "key": "press", "code": "T"}, {"frame": 101, "key": "release", "code": "T"}]}
// Frames count from 1, the first frame of the run (the engine's frame count); an event is given before its
// frame's input sampling, and events of one frame in the order they are written. Positions are screen pixels
// from the bottom left. "finger" (default 0) and "button" (0 left, 1 right, 2 middle; default 0) are optional;
// "at" is needed by touch begin and move and by mouse move, and may be given to the others (the pointer moves
// there first). "screen" is optional (the injector's default screen otherwise).
//
// The whole script is checked when it is loaded, before the run starts: an unknown field, a missing or wrong
// value, or an event with no or several kinds refuses the script with a message that names the file, the event
// (by its index in "events") and the field.
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace engine {

class InputInjector;

class InputScript {
public:
    enum class Kind { TouchBegin, TouchMove, TouchEnd, TouchCancel, MousePress, MouseRelease, MouseMove, KeyPress, KeyRelease };

    struct Event {
        int frame = 1;
        Kind kind = Kind::TouchBegin;
        int finger = 0;
        int button = 0;
        KeyCode key = KeyCode::None;
        std::optional<Vector2> at;
    };

    // None when the file cannot be read or is not a valid script; error then says why, naming the file.
    static std::optional<InputScript> Load(const std::string& path, std::string& error);
    // As Load, from the text of a script; file is the name the messages give.
    static std::optional<InputScript> Parse(const std::string& text, const std::string& file, std::string& error);

    // Sets the screen on the injector, if the script gives one.
    void Begin(InputInjector& injector) const;
    // Scales the events' positions from the script's screen (or the injector's default one) to a screen of
    // the given size, which becomes the script's: a window replays a script written for another size.
    void ScaleTo(int width, int height);
    // Gives the injector the events of the frame (the engine's frame count of the frame about to run).
    void Apply(int frame, InputInjector& injector);

    // The last frame any event is given in, or 0 for a script without events.
    int LastFrame() const;
    const std::vector<Event>& Events() const { return events; }

private:
    std::optional<std::pair<int, int>> screen;
    std::vector<Event> events;  // by frame, in the written order within a frame
    std::size_t next = 0;
};

}  // namespace engine
