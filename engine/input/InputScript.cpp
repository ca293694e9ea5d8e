/*
 * Turns a JSON text into a list of timed input events and replays them through an InputInjector.
 * Load reads the file and passes its text to Parse, which checks each event with an EventReader
 * and returns either a whole script or an error text. The events are then sorted by frame, and
 * Apply walks them with a cursor that only moves forward. ScaleTo changes the positions and the
 * screen together, so it has to run before Begin for the injector to get the new size, and before
 * Apply for the events to be scaled.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/input/InputInjector.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// The key names a script may use: the enumerators' own names, in the enumeration's order.
constexpr std::array<std::string_view, KeyCodeCount> KeyNames = {
    "None",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W",
    "X", "Y", "Z",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "Space", "Return", "Escape", "Backspace", "Tab",
    "LeftArrow", "RightArrow", "UpArrow", "DownArrow",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
};
// A key added to the enumeration without a name here would leave the last view empty and stop the
// build.
static_assert(KeyNames.back() == "F12" && static_cast<std::size_t>(KeyCode::F12) + 1 == KeyCodeCount,
              "the key names follow KeyCode");

struct Refusal {
    std::string message;
};

// Checks one event; throws a Refusal naming the field.
class EventReader {
public:
    EventReader(const Json& json) : json(json) {}

    // Checks run from general to particular: the object, its field names, the frame, the kind,
    // then the fields of that kind. The first failure ends the reading through Fail, so an Event
    // is returned only when complete.
    InputScript::Event Read() {
        if (!json.is_object()) Fail("", "an event is an object such as {\"frame\": 1, \"touch\": \"begin\", ...}");
        for (const auto& [name, value] : json.items()) {
            if (!Allowed.contains(name)) Fail(name, "is not a field of an event");
        }
        InputScript::Event event;
        event.frame = WholeNumber("frame", 1, std::nullopt, std::nullopt);

        // Each contains adds 0 or 1. When the sum is not 1, the reason continues the field name,
        // so the error reads: field 'touch' or 'mouse' or 'key': an event has exactly one of the
        // three.
        int kinds = json.contains("touch") + json.contains("mouse") + json.contains("key");
        if (kinds != 1) Fail("touch", "or 'mouse' or 'key': an event has exactly one of the three");
        bool needsAt = false;
        if (json.contains("touch")) {
            event.kind = Choose("touch", {{"begin", InputScript::Kind::TouchBegin},
                                          {"move", InputScript::Kind::TouchMove},
                                          {"end", InputScript::Kind::TouchEnd},
                                          {"cancel", InputScript::Kind::TouchCancel}});
            event.finger = WholeNumber("finger", 0, std::nullopt, 0);
            // Apply dereferences the position of these two kinds, and of a mouse move, without a
            // test, so a missing one must be refused here.
            needsAt = event.kind == InputScript::Kind::TouchBegin || event.kind == InputScript::Kind::TouchMove;
            Refuse({"button", "code"}, "a touch");
        } else if (json.contains("mouse")) {
            event.kind = Choose("mouse", {{"press", InputScript::Kind::MousePress},
                                          {"release", InputScript::Kind::MouseRelease},
                                          {"move", InputScript::Kind::MouseMove}});
            event.button = WholeNumber("button", 0, 2, 0);
            needsAt = event.kind == InputScript::Kind::MouseMove;
            Refuse({"finger", "code"}, "the mouse");
        } else {
            event.kind = Choose("key", {{"press", InputScript::Kind::KeyPress}, {"release", InputScript::Kind::KeyRelease}});
            if (!json.contains("code")) Fail("code", "is missing: the key's name, such as \"T\" or \"Space\"");
            const Json& code = json["code"];
            // The search starts after "None", so that name is refused like an unknown one. The
            // index found becomes the key's value: "T" stands at 20.
            auto found = code.is_string() ? std::find(KeyNames.begin() + 1, KeyNames.end(), code.get<std::string>())
                                          : KeyNames.end();
            if (found == KeyNames.end()) Fail("code", "is not a key name (A to Z, Alpha0 to Alpha9, Space, F1, ...)");
            event.key = static_cast<KeyCode>(found - KeyNames.begin());
            Refuse({"finger", "button", "at"}, "a key");
        }
        if (json.contains("at")) {
            const Json& at = json["at"];
            if (!at.is_array() || at.size() != 2 || !at[0].is_number() || !at[1].is_number() ||
                !std::isfinite(at[0].get<double>()) || !std::isfinite(at[1].get<double>())) {
                Fail("at", "is a screen point of two numbers [x, y]");
            }
            event.at = Vector2(at[0].get<float>(), at[1].get<float>());
        } else if (needsAt) {
            Fail("at", "is missing: this event needs the screen point [x, y]");
        }
        return event;
    }

    // The field's name and why it was refused; an empty name refuses the event as a whole.
    std::string field;
    std::string why;

private:
    static inline const std::set<std::string> Allowed = {"frame", "touch", "mouse", "key", "finger", "button", "code", "at"};

    // The reason goes into the reader rather than into the exception; Parse picks it up from there
    // after the catch.
    [[noreturn]] void Fail(const std::string& name, const std::string& reason) {
        field = name;
        why = reason;
        throw Refusal{};
    }

    // Rejects fields that are allowed in some event but not in this kind: a key event with
    // "finger" gives field 'finger' does not belong to a key.
    void Refuse(std::initializer_list<const char*> names, const char* kind) {
        for (const char* name : names) {
            if (json.contains(name)) Fail(name, std::string("does not belong to ") + kind);
        }
    }

    // A missing field takes the fallback, or is refused when there is none, as for "frame".
    // Without a max, the upper limit is 1e9.
    int WholeNumber(const char* name, int min, std::optional<int> max, std::optional<int> fallback) {
        if (!json.contains(name)) {
            if (fallback) return *fallback;
            Fail(name, "is missing");
        }
        const Json& value = json[name];
        // JSON may write a whole number as a float: 30.0 passes as 30, while 30.5 is refused.
        bool whole = value.is_number_integer() || (value.is_number_float() && std::isfinite(value.get<double>()) &&
                                                   std::floor(value.get<double>()) == value.get<double>());
        double number = whole ? value.get<double>() : 0;
        if (!whole || number < min || (max && number > *max) || number > 1e9) {
            Fail(name, "is a whole number of " + std::to_string(min) +
                           (max ? " to " + std::to_string(*max) : std::string(" or more")));
        }
        return static_cast<int>(number);
    }

    // The list of allowed words grows as the loop passes them, so it is complete when none
    // matched. A value that is not a string ends in the same refusal.
    InputScript::Kind Choose(const char* name, std::initializer_list<std::pair<const char*, InputScript::Kind>> choices) {
        const Json& value = json[name];
        std::string allowed;
        for (const auto& [text, kind] : choices) {
            if (value.is_string() && value.get<std::string>() == text) return kind;
            allowed += std::string(allowed.empty() ? "" : ", ") + "\"" + text + "\"";
        }
        Fail(name, "is one of " + allowed);
    }

    const Json& json;
};

}  // namespace

std::optional<InputScript> InputScript::Load(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "the input script " + path + " cannot be read";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path, error);
}

std::optional<InputScript> InputScript::Parse(const std::string& text, const std::string& file, std::string& error) {
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        error = file + ": the input script is not valid JSON";
        return std::nullopt;
    }
    auto refuse = [&](const std::string& field, const std::string& why) {
        error = file + ": field '" + field + "' " + why;
        return std::nullopt;
    };
    if (!json.is_object()) return refuse("events", "is missing: a script is an object {\"screen\": [w, h], \"events\": [...]}");
    for (const auto& [name, value] : json.items()) {
        if (name != "screen" && name != "events") return refuse(name, "is not a field of an input script");
    }
    InputScript script;
    if (json.contains("screen")) {
        const Json& screen = json["screen"];
        if (!screen.is_array() || screen.size() != 2 || !screen[0].is_number_integer() || !screen[1].is_number_integer() ||
            screen[0].get<long long>() < 1 || screen[1].get<long long>() < 1 || screen[0].get<long long>() > 100000 ||
            screen[1].get<long long>() > 100000) {
            return refuse("screen", "is the screen's size in pixels, two whole numbers [width, height] above 0");
        }
        script.screen = std::pair{screen[0].get<int>(), screen[1].get<int>()};
    }
    if (!json.contains("events") || !json["events"].is_array()) return refuse("events", "is a list of events");
    const Json& events = json["events"];
    for (std::size_t i = 0; i < events.size(); ++i) {
        // Declared outside the try so that the catch can still read its field and reason.
        EventReader reader(events[i]);
        try {
            script.events.push_back(reader.Read());
        } catch (const Refusal&) {
            // The index counts from 0 in the written order, since sorting comes later: a third
            // event without its needed point gives event 2, field 'at'.
            error = file + ": event " + std::to_string(i) +
                    (reader.field.empty() ? std::string(": ") : ", field '" + reader.field + "' ") + reader.why;
            return std::nullopt;
        }
    }
    // Apply stops at the first later frame and LastFrame reads the last event, so both need this
    // order. Frames 31, 30, 30 become 30, 30, 31, with the two 30s as written.
    std::stable_sort(script.events.begin(), script.events.end(),
                     [](const Event& a, const Event& b) { return a.frame < b.frame; });
    return script;
}

void InputScript::Begin(InputInjector& injector) const {
    if (screen) injector.SetScreenSize(screen->first, screen->second);
}

void InputScript::ScaleTo(int width, int height) {
    const InputInjector defaults;
    auto [fromWidth, fromHeight] = screen.value_or(std::pair{defaults.ScreenWidth(), defaults.ScreenHeight()});
    // Each axis scales on its own: from 1080 x 1920 to 540 x 960 both factors are 0.5, and the
    // point 540, 600 becomes 270, 300.
    const float sx = static_cast<float>(width) / fromWidth, sy = static_cast<float>(height) / fromHeight;
    for (Event& e : events) {
        if (e.at) e.at = Vector2{e.at->x * sx, e.at->y * sy};
    }
    screen = std::pair{width, height};
}

// Events of skipped frames are caught up, since earlier frames pass the test too. The cursor is
// never set back, so each event is given once.
void InputScript::Apply(int frame, InputInjector& injector) {
    for (; next < events.size() && events[next].frame <= frame; ++next) {
        const Event& e = events[next];
        switch (e.kind) {
            case Kind::TouchBegin: injector.BeginTouch(e.finger, *e.at); break;
            case Kind::TouchMove: injector.MoveTouch(e.finger, *e.at); break;
            case Kind::TouchEnd:
                if (e.at) injector.EndTouch(e.finger, *e.at);
                else injector.EndTouch(e.finger);
                break;
            case Kind::TouchCancel:
                // Moving must come first: once canceled, the finger counts as not down and the
                // move would be dropped with a warning.
                if (e.at) injector.MoveTouch(e.finger, *e.at);
                injector.CancelTouch(e.finger);
                break;
            case Kind::MousePress:
                if (e.at) injector.SetMousePosition(*e.at);
                injector.PressMouse(e.button);
                break;
            case Kind::MouseRelease:
                if (e.at) injector.SetMousePosition(*e.at);
                injector.ReleaseMouse(e.button);
                break;
            case Kind::MouseMove: injector.SetMousePosition(*e.at); break;
            case Kind::KeyPress: injector.PressKey(e.key); break;
            case Kind::KeyRelease: injector.ReleaseKey(e.key); break;
        }
    }
}

int InputScript::LastFrame() const { return events.empty() ? 0 : events.back().frame; }

}  // namespace engine
