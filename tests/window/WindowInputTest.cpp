/*
 * Feeds hand-built SDL events to a WindowInput and checks what the engine's InputSystem makes of
 * them. Handle passes pointer and key events on to the InputInjector and returns an Action for
 * events that concern the window. The tests run a frame between handling an event and reading
 * touches, buttons or keys, because the system samples the injected input by the frame.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/input/InputSystem.h"
#include "engine/window/WindowInput.h"

using namespace engine;

namespace {

SDL_Event Button(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    // Positions are in window points with y counted down from the top, as SDL reports them; the
    // mapping turns them into pixels.
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event Motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event WindowEvent(Uint8 kind) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = kind;
    return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode code, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = code;
    e.key.repeat = repeat;
    return e;
}

class WindowInputTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The screen is given in pixels and has to fit the mapping below: 270 x 480 points times
        // 2.
        injector().SetScreenSize(540, 960);
        input = std::make_unique<WindowInput>(injector());
        // A window of 270 x 480 points drawn at twice the pixels.
        input->SetMapping({2, 2, 960, 0, 0});
    }
    InputInjector& injector() { return InputSystem::Get().Injector(); }
    const std::vector<Touch>& Touches() { return InputSystem::Get().Touches(); }
    std::unique_ptr<WindowInput> input;
};

}  // namespace

TEST_F(WindowInputTest, PointsBecomeDrawablePixelsFromTheBottomLeftOfTheDrawnArea) {
    struct Case {
        WindowInput::Mapping mapping;
        int x, y;
        Vector2 expected;
    };
    // The scaled x loses the left offset, and the scaled y is taken from the height. With a scale
    // of 2, (100, 400) gives 200 and 960 - 800 = 160; with bars, 430 - 420 = 10 and 1080 - 1080 =
    // 0.
    const Case cases[] = {
        {{1, 1, 960, 0, 0}, 0, 0, {0, 960}},
        {{1, 1, 960, 0, 0}, 10, 950, {10, 10}},
        {{2, 2, 960, 0, 0}, 100, 400, {200, 160}},
        // Fullscreen bars: the drawn area starts 420 pixels from the left.
        {{1, 1, 1080, 420, 0}, 430, 1080, {10, 0}},
    };
    for (const Case& c : cases) {
        input->SetMapping(c.mapping);
        Vector2 at = input->ToScreen(c.x, c.y);
        EXPECT_FLOAT_EQ(at.x, c.expected.x) << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(at.y, c.expected.y) << c.x << "," << c.y;
    }
}

TEST_F(WindowInputTest, TheLeftButtonIsFingerZeroAndAClickWithinOneFrameIsSeenOverTwo) {
    input->Handle(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 400));
    // Press and release arrive before any frame. The release has to wait for the second frame, or
    // the click would begin and end unseen.
    input->Handle(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 100, 400));
    Frames(1);
    ASSERT_EQ(Touches().size(), 1u);
    EXPECT_EQ(Touches()[0].fingerId, 0);
    EXPECT_EQ(Touches()[0].phase, TouchPhase::Began);
    EXPECT_FLOAT_EQ(Touches()[0].position.x, 200);
    EXPECT_FLOAT_EQ(Touches()[0].position.y, 160);
    EXPECT_TRUE(InputSystem::Get().MouseButtonDown(0));
    Frames(1);
    ASSERT_EQ(Touches().size(), 1u);
    EXPECT_EQ(Touches()[0].phase, TouchPhase::Ended);
    EXPECT_TRUE(InputSystem::Get().MouseButtonUp(0));
    Frames(1);
    EXPECT_TRUE(Touches().empty());
}

TEST_F(WindowInputTest, MotionMovesTheFingerOnlyWhileTheButtonIsDown) {
    // Without a button down, motion moves the mouse position, 10 points to 20 pixels, but makes no
    // touch.
    input->Handle(Motion(10, 10));
    Frames(1);
    EXPECT_TRUE(Touches().empty());
    EXPECT_FLOAT_EQ(InputSystem::Get().MousePosition().x, 20);
    input->Handle(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10));
    Frames(1);
    input->Handle(Motion(30, 10));
    Frames(1);
    ASSERT_EQ(Touches().size(), 1u);
    EXPECT_EQ(Touches()[0].phase, TouchPhase::Moved);
    // 20 points to the right are 40 pixels at a scale of 2.
    EXPECT_FLOAT_EQ(Touches()[0].deltaPosition.x, 40);
}

TEST_F(WindowInputTest, TheRightButtonIsAMouseButtonButNoFinger) {
    input->Handle(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 10));
    Frames(1);
    EXPECT_TRUE(Touches().empty());
    // The right button is number 1; the left one is 0 and doubles as the finger.
    EXPECT_TRUE(InputSystem::Get().MouseButtonDown(1));
}

TEST_F(WindowInputTest, LosingFocusCancelsFingerZeroAndLetsGoOfKeys) {
    input->Handle(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10));
    input->Handle(Key(SDL_KEYDOWN, SDLK_t));
    Frames(1);
    EXPECT_TRUE(InputSystem::Get().Key(KeyCode::T));
    // No release is handled in this test, so the focus loss alone must let go of button and key,
    // which would otherwise count as held. The touch ends as Canceled, not as Ended.
    EXPECT_EQ(input->Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)), WindowInput::Action::FocusLost);
    Frames(1);
    ASSERT_EQ(Touches().size(), 1u);
    EXPECT_EQ(Touches()[0].phase, TouchPhase::Canceled);
    Frames(1);
    EXPECT_FALSE(InputSystem::Get().Key(KeyCode::T));
    EXPECT_FALSE(InputSystem::Get().MouseButton(0));
}

TEST_F(WindowInputTest, WindowEventsAndKeysGiveTheirActions) {
    struct Case {
        SDL_Event event;
        WindowInput::Action action;
    };
    // SDL_QUIT is an event type of its own and not a window event, but it gives the same action as
    // closing the window.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // F11 acts on the press; its release gives None, so one stroke toggles once.
    const Case cases[] = {
        {quit, WindowInput::Action::Quit},
        {WindowEvent(SDL_WINDOWEVENT_CLOSE), WindowInput::Action::Quit},
        {WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), WindowInput::Action::FocusGained},
        {WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED), WindowInput::Action::Resized},
        {WindowEvent(SDL_WINDOWEVENT_MINIMIZED), WindowInput::Action::Minimised},
        {WindowEvent(SDL_WINDOWEVENT_RESTORED), WindowInput::Action::Restored},
        {Key(SDL_KEYDOWN, SDLK_F11), WindowInput::Action::ToggleFullscreen},
        {Key(SDL_KEYUP, SDLK_F11), WindowInput::Action::None},
    };
    for (const Case& c : cases) EXPECT_EQ(input->Handle(c.event), c.action) << c.event.type;
}

TEST_F(WindowInputTest, KeysMapOntoTheEnginesCodesAndRepeatsAreNotPresses) {
    struct Case {
        SDL_Keycode sdl;
        KeyCode key;
    };
    // The pairs take the ends of the letter, digit and function key ranges, where a mapping by
    // offset would slip. Caps Lock stands for keys that have no engine code.
    const Case cases[] = {{SDLK_a, KeyCode::A},         {SDLK_z, KeyCode::Z},       {SDLK_0, KeyCode::Alpha0},
                          {SDLK_9, KeyCode::Alpha9},    {SDLK_F1, KeyCode::F1},     {SDLK_F12, KeyCode::F12},
                          {SDLK_ESCAPE, KeyCode::Escape}, {SDLK_RALT, KeyCode::RightAlt}, {SDLK_CAPSLOCK, KeyCode::None}};
    for (const Case& c : cases) EXPECT_EQ(WindowInput::MapKey(c.sdl), c.key) << c.sdl;

    // Like a quick click, a stroke within one frame is spread over two: down, then up. A repeat
    // taken for a new press could leave the key held in the third frame.
    input->Handle(Key(SDL_KEYDOWN, SDLK_t));
    input->Handle(Key(SDL_KEYDOWN, SDLK_t, true));
    input->Handle(Key(SDL_KEYUP, SDLK_t));
    Frames(1);
    EXPECT_TRUE(InputSystem::Get().KeyDown(KeyCode::T));
    Frames(1);
    EXPECT_TRUE(InputSystem::Get().KeyUp(KeyCode::T));
    Frames(1);
    EXPECT_FALSE(InputSystem::Get().AnyKey());
}
