#pragma once
// The bot's one finger on the screen: the floating joystick's drag on the lower half and taps on buttons, all
// given to the input injector and written down as an input script, so that a run replays without the bot.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Vector2.h"

namespace engine {
class InputInjector;
}

class BotFinger {
public:
    // Where a drag may go down, in order: the lower half of the screen, clear of the HUD's corner buttons.
    static std::vector<engine::Vector2> PressPoints(int screenWidth, int screenHeight);
    // How far from the press point the finger is held: past the joystick's radius, a full push.
    static constexpr float DragLength = 360.0f;

    explicit BotFinger(engine::InputInjector& injector) : injector(&injector) {}
    // The injector of a world started again; the script starts afresh with it (frames count from 1 again).
    void Rebind(engine::InputInjector& value);

    // Holds the finger pushed along the screen direction (normalised here). A drag that turns by more than
    // MaxTurnDegrees lifts and presses again, since the joystick's centre follows a long drag.
    void Drag(int frame, engine::Vector2 direction);
    // Whether a Drag along the direction presses anew (rather than keeps the finger where it is).
    bool WouldPress(engine::Vector2 direction) const;
    // Where the next drag goes down (the first of PressPoints until set).
    void SetPressPoint(engine::Vector2 at) { pressPoint = at; }
    std::optional<engine::Vector2> PressPoint() const { return pressPoint; }
    // Lifts a held finger.
    void Lift(int frame);
    // Presses at the point now; the next Step lifts it.
    void Tap(int frame, engine::Vector2 at);
    // Presses at from, moves to `to` over SwipeFrames frames, holds it there a moment and lifts: a drag on a
    // list scrolls it (past the drag threshold, so nothing under the finger is clicked).
    void Swipe(int frame, engine::Vector2 from, engine::Vector2 to);
    bool Swiping() const { return swipe.has_value(); }
    static constexpr int SwipeFrames = 12;
    // Called first in every frame: gives the drag's move after its press was sampled, or a tap's lift.
    void Step(int frame);
    bool IsDown() const;
    // The direction held, when dragging.
    std::optional<engine::Vector2> Held() const { return held; }

    // What was given to the injector, as an input script (engine/input/InputScript.h).
    nlohmann::json Script() const;

    static constexpr float MaxTurnDegrees = 20.0f;

private:
    void Record(int frame, const char* touch, std::optional<engine::Vector2> at);

    engine::InputInjector* injector;
    std::optional<engine::Vector2> held;
    std::optional<engine::Vector2> pendingMove;
    bool tapping = false;
    std::optional<engine::Vector2> pressPoint;
    struct SwipeMove {
        engine::Vector2 from, to;
        int step = 0;
    };
    std::optional<SwipeMove> swipe;
    int lifted = -1;    // the frame of the last lift
    int moveFrame = 0;  // the first frame that samples the last press
    nlohmann::json events = nlohmann::json::array();
};
