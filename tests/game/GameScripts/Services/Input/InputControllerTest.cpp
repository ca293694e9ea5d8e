/*
 * Drives the real input controller with injected fingers and mouse events and checks what it
 * reports after each frame. Most tests are scripts of steps: a step injects input, one frame runs
 * the controller's pass, and the set flags are compared with an expected list. The controller
 * keeps state between frames, such as the last pointer position and whether a swipe has happened,
 * so the order of steps is part of each test. The rest cover blockers, switching the event system
 * on and off, and the conversion of screen positions.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "InputFixture.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"

using engine::Vector2;

namespace {

// The names of the flags that are set, in the interface's order.
std::vector<std::string> FlagsSet(const IInputController& c) {
    // Expected lists are compared element by element, so they must name their flags in this order.
    const std::pair<const char*, bool> flags[] = {
        {"Down", c.GetPointerDown()},           {"DownOnScene", c.GetPointerDownOnScene()},
        {"DownOnUI", c.GetPointerDownOnUI()},   {"Up", c.GetPointerUp()},
        {"UpOnScene", c.GetPointerUpOnScene()}, {"UpOnUI", c.GetPointerUpOnUI()},
        {"Held", c.GetPointerHeld()},           {"HeldOnScene", c.GetPointerHeldOnScene()},
        {"HeldOnUI", c.GetPointerHeldOnUI()},   {"TouchHeld", c.GetTouchHeld()},
        {"TouchHeldOnScene", c.GetTouchHeldOnScene()}, {"TouchHeldOnUI", c.GetTouchHeldOnUI()},
        {"MouseHeld", c.GetMouseHeld()},        {"MouseHeldOnScene", c.GetMouseHeldOnScene()},
        {"MouseHeldOnUI", c.GetMouseHeldOnUI()}, {"Swipe", c.GetSwipe()},
        {"SwipeOnScene", c.GetSwipeOnScene()},  {"SwipeOnUI", c.GetSwipeOnUI()},
    };
    std::vector<std::string> set;
    for (const auto& [name, value] : flags) {
        if (value) set.push_back(name);
    }
    return set;
}

using Flags = std::vector<std::string>;

// What the driver does before a frame, and the flags after it.
struct Step {
    // Runs before the frame, so the input it injects is seen by that frame's pass.
    std::function<void(engine::InputInjector&)> act;
    Flags expected;
};

// Lets a frame pass without new input, to show what a resting finger or an idle pointer reports.
void Nothing(engine::InputInjector&) {}

}  // namespace

class InputControllerTest : public InputChainTest {
protected:
    // A controller makes no passes until it is initialised. The extra frame gives it one idle pass
    // before a test's first step.
    void SetUp() override {
        InputChainTest::SetUp();
        controller->Initialize();
        Frames(1);
    }
    // Steps carry on from whatever the previous call left, so a test can split one gesture over
    // several calls. A mismatch does not stop the script, and the frame number in the message
    // starts at 1 for each call.
    void Play(const std::vector<Step>& steps) {
        for (std::size_t i = 0; i < steps.size(); ++i) {
            steps[i].act(Inject());
            Frames(1);
            EXPECT_EQ(FlagsSet(*controller), steps[i].expected) << "frame " << i + 1;
        }
    }
};

// Down, Held and Up exclude each other: the press frame reports only Down, holding starts on the
// next frame, and the lift frame reports only Up. The OnScene and OnUI variants follow where the
// pointer is now, not where it was pressed.
TEST_F(InputControllerTest, FlagsFollowTheFirstTouchOrTheMouseFrameByFrame) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    const Flags none;
    // The move by (3, 3) in the tap is about 4.2 pixels and stays a plain hold, while sliding from
    // the button to the scene point covers 540 pixels in one frame and counts as a swipe.
    const Case cases[] = {
        {"a tap of a finger on the scene",
         {{[](auto& i) { i.BeginTouch(0, ScenePoint); }, {"Down", "DownOnScene"}},
          {Nothing, {"Held", "HeldOnScene", "TouchHeld", "TouchHeldOnScene"}},
          {[](auto& i) { i.MoveTouch(0, ScenePoint + Vector2{3, 3}); }, {"Held", "HeldOnScene", "TouchHeld", "TouchHeldOnScene"}},
          {[](auto& i) { i.EndTouch(0); }, {"Up", "UpOnScene"}},
          {Nothing, none}}},
        {"a finger on a button, held while it leaves it",
         {{[](auto& i) { i.BeginTouch(0, ButtonPoint); }, {"Down", "DownOnUI"}},
          {Nothing, {"Held", "HeldOnUI", "TouchHeld", "TouchHeldOnUI"}},
          // Sliding off is a swipe, of where the pointer is now.
          {[](auto& i) { i.MoveTouch(0, ScenePoint); },
           {"Held", "HeldOnScene", "TouchHeld", "TouchHeldOnScene", "Swipe", "SwipeOnScene"}},
          {[](auto& i) { i.EndTouch(0); }, {"Up", "UpOnScene"}}}},
        // The system taking a finger away lifts it as far as the game goes, so the spy stops.
        {"a cancelled touch",
         {{[](auto& i) { i.BeginTouch(0, ScenePoint); }, {"Down", "DownOnScene"}},
          {Nothing, {"Held", "HeldOnScene", "TouchHeld", "TouchHeldOnScene"}},
          {[](auto& i) { i.CancelTouch(0); }, {"Up", "UpOnScene"}},
          {Nothing, none}}},
        {"the mouse on a button",
         {{[](auto& i) { i.SetMousePosition(ButtonPoint); i.PressMouse(0); }, {"Down", "DownOnUI"}},
          {Nothing, {"Held", "HeldOnUI", "MouseHeld", "MouseHeldOnUI"}},
          {[](auto& i) { i.ReleaseMouse(0); }, {"Up", "UpOnUI"}},
          {Nothing, none}}},
        {"the right mouse button is no pointer",
         {{[](auto& i) { i.SetMousePosition(ScenePoint); i.PressMouse(1); }, none},
          {[](auto& i) { i.ReleaseMouse(1); }, none}}},
        {"a second finger changes nothing while the first is down",
         {{[](auto& i) { i.BeginTouch(0, ScenePoint); }, {"Down", "DownOnScene"}},
          {[](auto& i) { i.BeginTouch(1, ButtonPoint); }, {"Held", "HeldOnScene", "TouchHeld", "TouchHeldOnScene"}},
          {[](auto& i) { i.EndTouch(1); }, {"Held", "HeldOnScene", "TouchHeld", "TouchHeldOnScene"}},
          {[](auto& i) { i.EndTouch(0); }, {"Up", "UpOnScene"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play(c.steps);
        // Some scripts end on the lift frame, so idle frames clear its flags before the next case
        // presses again.
        Frames(2);
    }
}

// The distance is taken from frame to frame, not from the press. Going from 0 to 10 pixels is not
// enough, 10 to 20.1 is a step of 10.1 and swipes, and 20.1 to 60 is far larger but comes after
// this hold's one swipe.
TEST_F(InputControllerTest, ASwipeIsAMoveOfMoreThanTheSensitivityInAFrameOncePerHold) {
    Play({{[](auto& i) { i.BeginTouch(0, ScenePoint); }, {"Down", "DownOnScene"}},
          {[](auto& i) { i.MoveTouch(0, ScenePoint + Vector2{10, 0}); }, {"Held", "HeldOnScene", "TouchHeld", "TouchHeldOnScene"}},
          {[](auto& i) { i.MoveTouch(0, ScenePoint + Vector2{20.1f, 0}); },
           {"Held", "HeldOnScene", "TouchHeld", "TouchHeldOnScene", "Swipe", "SwipeOnScene"}},
          {[](auto& i) { i.MoveTouch(0, ScenePoint + Vector2{60, 0}); }, {"Held", "HeldOnScene", "TouchHeld", "TouchHeldOnScene"}}});
    // Unlike the Swipe flag, which lasts one frame, this stays true for the rest of the hold.
    EXPECT_TRUE(controller->IsSwipePerformed());
    // Lifting and pressing again allows a new swipe. The 30 pixel move stays within the button,
    // which reaches 100 pixels from its centre, so it is a swipe on UI.
    Play({{[](auto& i) { i.EndTouch(0); }, {"Up", "UpOnScene"}},
          {[](auto& i) { i.BeginTouch(0, ButtonPoint); }, {"Down", "DownOnUI"}},
          {[](auto& i) { i.MoveTouch(0, ButtonPoint + Vector2{0, 30}); },
           {"Held", "HeldOnUI", "TouchHeld", "TouchHeldOnUI", "Swipe", "SwipeOnUI"}}});
}

// While the pointer is over a blocker the pass leaves the flags as they were, so even Down,
// normally a single frame, persists.
TEST_F(InputControllerTest, OverABlockerTheFlagsKeepTheLastUnblockedPassAndTheEventSystemIsOff) {
    controller->SetBlocker(blocker);
    Play({{[](auto& i) { i.BeginTouch(0, ScenePoint); }, {"Down", "DownOnScene"}},
          {[](auto& i) { i.MoveTouch(0, BlockerPoint); }, {"Down", "DownOnScene"}}});
    EXPECT_FALSE(eventSystem->Enabled());
    // The first pass off the blocker sees the finger far from its last unblocked position, so the
    // hold begins together with a swipe.
    const Flags heldOnButton = {"Held", "HeldOnUI", "TouchHeld", "TouchHeldOnUI", "Swipe", "SwipeOnUI"};
    Play({{Nothing, {"Down", "DownOnScene"}}, {[](auto& i) { i.MoveTouch(0, ButtonPoint); }, heldOnButton}});
    EXPECT_TRUE(eventSystem->Enabled());
    // A lift over the blocker is never seen: the flags stay until a pass off it.
    Play({{[](auto& i) { i.MoveTouch(0, BlockerPoint); }, heldOnButton},
          {[](auto& i) { i.EndTouch(0); }, heldOnButton},
          {Nothing, {}}});
    EXPECT_TRUE(eventSystem->Enabled());

    // Adding the same blocker twice gives two entries; duplicates are not merged.
    controller->AddBlocker(blocker);
    EXPECT_EQ(controller->Blockers().size(), 2u);
    controller->RemoveAllBlockers();
    // With the blockers gone the image is ordinary UI again, so a press on it registers.
    Play({{[](auto& i) { i.BeginTouch(0, BlockerPoint); }, {"Down", "DownOnUI"}}});
}

// Disabling works on a controller that is not initialised, and then lasts, because there are no
// passes to undo it.
TEST_F(InputControllerTest, EveryPassSwitchesTheEventSystemOnAgainButNotBeforeInitialize) {
    controller->DisableEventSystem();
    EXPECT_FALSE(eventSystem->Enabled());
    Frames(1);
    EXPECT_TRUE(eventSystem->Enabled()) << "the game adds no blockers, so a disable holds until the next pass";

    Build(R"({"radius": 0.6, "camZ": 10})");  // a fresh controller, not initialised
    controller->DisableEventSystem();
    Inject().BeginTouch(0, ScenePoint);
    Frames(3);
    EXPECT_FALSE(eventSystem->Enabled());
    EXPECT_EQ(FlagsSet(*controller), Flags{});
}

// Half a second is 30 frames of 1/60 second, so the checks after 29 and 31 frames lie on either
// side of the moment it is switched on.
TEST_F(InputControllerTest, EnablingAfterADelayWaitsRealTimeAndWithoutAnEventSystemOnlyWarns) {
    Build(R"({"radius": 0.6, "camZ": 10})");  // not initialised: its passes would switch the event system on
    // Scaled time stands still from here, so only a wait on real time can end.
    engine::Time::SetTimeScale(0);
    controller->DisableEventSystem();
    controller->EnableEventSystem(0.5f);
    Frames(29);
    EXPECT_FALSE(eventSystem->Enabled());
    Frames(2);
    EXPECT_TRUE(eventSystem->Enabled());
    // The time scale is global and would otherwise stay at zero for the code that follows.
    engine::Time::SetTimeScale(1);

    // Added without a document, so its event system field is never filled; each call must cope
    // with that without logging an error.
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<InputController>();
    bare->EnableEventSystem(0.5f);
    bare->EnableEventSystem();
    bare->DisableEventSystem();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no event system is set"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// The finger moves by (108, 240) pixels. The y share of the height is multiplied by height / width
// in whole numbers: 1920 / 1080 gives 1, so 0.125 stays; 2400 / 1080 gives 2, so 0.1 becomes 0.2;
// 1080 / 1920 gives 0, so in landscape the y delta vanishes.
TEST_F(InputControllerTest, NormalisedPositionsDivideByTheScreenAndTheDeltaScalesYByWholeHeightsPerWidth) {
    struct Case {
        int width, height;
        Vector2 expectedDelta;
    };
    const Case cases[] = {{1080, 1920, {0.1f, 240.0f / 1920.0f}}, {1080, 2400, {0.1f, 240.0f / 2400.0f * 2}},
                          {1920, 1080, {108.0f / 1920.0f, 0.0f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        Inject().SetScreenSize(c.width, c.height);
        Inject().BeginTouch(0, {100, 100});
        Frames(1);
        Inject().MoveTouch(0, {208, 340});
        Frames(1);
        Vector2 delta = controller->PointerNormalizedDeltaPosition();
        EXPECT_FLOAT_EQ(delta.x, c.expectedDelta.x);
        EXPECT_FLOAT_EQ(delta.y, c.expectedDelta.y);
        // Positions get no such factor; each axis is simply divided by its screen size.
        Vector2 position = controller->PointerNormalizedPosition();
        EXPECT_FLOAT_EQ(position.x, 208.0f / c.width);
        EXPECT_FLOAT_EQ(position.y, 340.0f / c.height);
        Inject().EndTouch(0);
        Frames(2);
    }
    // Without touches the mouse's own movement between passes.
    Inject().SetMousePosition({10, 10});
    // This pass records the starting position, so the next delta is measured from (10, 10).
    Frames(1);
    Inject().SetMousePosition({40, 50});
    Frames(1);
    EXPECT_EQ(controller->PointerDeltaPosition(), (Vector2{30, 40}));
    EXPECT_EQ(controller->PointerPosition(), (engine::Vector3{40, 50, 0}));
}

// The camera is moved and turned so that a result in world space would fail. The screen centre
// maps to (0, 0, 10): the depth comes from the argument, and the point's own z of 123 is ignored.
TEST_F(InputControllerTest, AScreenPointIsPlacedAtTheDepthInTheCameraSpace) {
    camera->GetTransform().SetPosition({5, 2, -3});
    camera->GetTransform().SetRotation(engine::Quaternion::Euler(0, 90, 0));
    engine::Vector3 centre = controller->ScreenToLocalCameraPosition({540, 960, 123}, 10, camera);
    EXPECT_NEAR(centre.x, 0, 1e-4);
    EXPECT_NEAR(centre.y, 0, 1e-4);
    EXPECT_NEAR(centre.z, 10, 1e-4);
    // The top edge, at depth 10 and a vertical field of view of 40 degrees.
    engine::Vector3 top = controller->ScreenToLocalCameraPosition({540, 1920, 0}, 10, camera);
    // Half the field of view is 20 degrees, so the top edge lies about 3.64 units above the
    // centre.
    EXPECT_NEAR(top.y, 10 * std::tan(20.0 * 3.14159265358979 / 180.0), 1e-3);
}
