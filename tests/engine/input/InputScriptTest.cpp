/*
 * Drives the input system from JSON scripts and checks what game code then reads through Input and
 * Screen. A script is parsed, optionally scaled, begun with the injector and then applied once
 * before each frame, so its events are in place when that frame samples the device. Events go by
 * frame number and, within a frame, by the order they are written in.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "EngineFixture.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

class InputScriptTest : public EngineTest {
protected:
    // A parse error is recorded as a failure with its text, and an empty script is returned so
    // that the empty optional is not dereferenced.
    InputScript Parse(const std::string& text) {
        std::string error;
        std::optional<InputScript> script = InputScript::Parse(text, "test.json", error);
        if (!script) ADD_FAILURE() << error;
        return script ? *script : InputScript{};
    }
    // One frame, its events given before its sampling as a headless run gives them.
    void Frame(InputScript& script) {
        // The frame about to run is one past the count: with 0 frames done, the events of frame 1
        // are applied.
        script.Apply(static_cast<int>(Time::FrameCount()) + 1, InputSystem::Get().Injector());
        Frames(1);
    }
};

TEST_F(InputScriptTest, EventsAreGivenByFrameBeforeItsSamplingAndInWrittenOrderWithinAFrame) {
    // Written out of frame order; frame 2 moves the finger it puts down in the same frame.
    InputScript script = Parse(R"({"screen": [720, 1280], "events": [
        {"frame": 4, "touch": "end"},
        {"frame": 2, "touch": "begin", "at": [10, 20]},
        {"frame": 2, "touch": "move", "at": [30, 40]},
        {"frame": 3, "key": "press", "code": "T"},
        {"frame": 3, "mouse": "move", "at": [5, 6]}]})");
    // The highest frame number, though its event is written first.
    EXPECT_EQ(script.LastFrame(), 4);
    script.Begin(InputSystem::Get().Injector());
    Frame(script);
    // No event is due in frame 1, yet the script's screen size already holds.
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Screen::Width(), 720);
    EXPECT_EQ(Screen::Height(), 1280);
    Frame(script);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // The move joins the touch's first frame: the phase stays Began, at the moved position.
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{30, 40}));
    Frame(script);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::T));
    EXPECT_EQ(Input::MousePosition(), (Vector3{5, 6, 0}));
    Frame(script);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(InputScriptTest, AFrameAskedForLateGetsTheEventsOfTheFramesBeforeIt) {
    InputScript script = Parse(R"({"events": [
        {"frame": 1, "mouse": "press", "button": 1, "at": [100, 200]},
        {"frame": 2, "mouse": "release", "button": 1}]})");
    // Gives the events of frames 1 and 2 together; the injector then spreads the press and the
    // release over two frames.
    script.Apply(5, InputSystem::Get().Injector());
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(1)) << "each change is seen, in order, one a frame";
    EXPECT_EQ(Input::MousePosition(), (Vector3{100, 200, 0}));
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    script.Apply(6, InputSystem::Get().Injector());  // nothing is given twice
    Frames(1);
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_FALSE(Input::GetMouseButtonUp(1));
}

}  // namespace

TEST_F(InputScriptTest, AScriptScaledToAnotherScreenMovesItsPointsByTheRatioOfTheSizes) {
    struct Case {
        const char* screen;  // the script's, or none: the injector's default 1080 x 1920
        Vector2 expected;    // where [540, 960] lands on a 540 x 960 screen
    };
    // Each axis scales by its own ratio. For a 2160 x 1920 script, x is 540 * 540 / 2160 = 135 and
    // y is 960 * 960 / 1920 = 480.
    const Case cases[] = {{R"("screen": [1080, 1920], )", {270, 480}}, {"", {270, 480}}, {R"("screen": [540, 960], )", {540, 960}},
                          {R"("screen": [2160, 1920], )", {135, 480}}};
    for (const Case& c : cases) {
        // The script never lifts its finger, so the world is reset to keep it out of the next
        // case.
        World::Reset();
        // The screen text brings its own trailing comma, so the JSON is valid with or without it.
        InputScript script = Parse(std::string("{") + c.screen + R"("events": [{"frame": 1, "touch": "begin", "at": [540, 960]}]})");
        // Scaling comes before Begin, so that the size in force is 540 x 960 and not the script's
        // own.
        script.ScaleTo(540, 960);
        script.Begin(InputSystem::Get().Injector());
        Frame(script);
        EXPECT_EQ(Screen::Width(), 540) << c.screen;
        ASSERT_EQ(Input::TouchCount(), 1) << c.screen;
        EXPECT_EQ(Input::GetTouch(0).position, c.expected) << c.screen;
    }
}
