/*
 * Feeds touches, mouse buttons, keys and screen sizes to the injector and checks what Input and
 * Screen report after each frame. Injected changes become visible only when a frame samples the
 * device. Changes that one frame cannot show together, such as a press and its release, are queued
 * and played out over the following frames in the order given. The last test swaps the injector
 * for another device and then for none.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/events/Exceptions.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"

using namespace engine;

namespace {

class InputTest : public EngineTest {
protected:
    // Looks the injector up for each use, so the tests hold no reference across a World::Reset or
    // a change of device.
    InputInjector& inject() { return InputSystem::Get().Injector(); }
};

TEST_F(InputTest, TouchGoesThroughItsPhasesFrameByFrame) {
    // One frame of a touch's life: drive runs before the frame, and the other values are expected
    // after it. The lambdas capture nothing, which lets them convert to plain function pointers.
    struct Step {
        const char* what;
        void (*drive)(InputInjector&);
        int count;
        TouchPhase phase;
        Vector2 position;
        Vector2 delta;
    };
    // The rows build on each other, since a delta is measured from the frame before: (130, 190) -
    // (100, 200) = (30, -10). A lift at a new position reports Ended with its last movement, 140 -
    // 130 = 10, and no Moved frame in between.
    const std::vector<Step> steps = {
        {"down", [](InputInjector& i) { i.BeginTouch(7, {100, 200}); }, 1, TouchPhase::Began, {100, 200}, {0, 0}},
        {"held still", [](InputInjector&) {}, 1, TouchPhase::Stationary, {100, 200}, {0, 0}},
        {"moved", [](InputInjector& i) { i.MoveTouch(7, {130, 190}); }, 1, TouchPhase::Moved, {130, 190}, {30, -10}},
        {"held again", [](InputInjector&) {}, 1, TouchPhase::Stationary, {130, 190}, {0, 0}},
        {"lifted while moving", [](InputInjector& i) { i.EndTouch(7, {140, 190}); }, 1, TouchPhase::Ended,
         {140, 190}, {10, 0}},
    };
    for (const auto& s : steps) {
        s.drive(inject());
        Frames(1);
        // An assertion that stops the test, because GetTouch(0) throws when there is no touch.
        ASSERT_EQ(Input::TouchCount(), s.count) << s.what;
        Touch t = Input::GetTouch(0);
        EXPECT_EQ(t.fingerId, 7) << s.what;
        EXPECT_EQ(t.phase, s.phase) << s.what;
        EXPECT_EQ(t.position, s.position) << s.what;
        EXPECT_EQ(t.deltaPosition, s.delta) << s.what;
    }
    // Ended lasts a single frame, after which the touch is no longer listed.
    Frames(1);
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, TapGivenBetweenTwoFramesIsSeenOverTwoFrames) {
    inject().BeginTouch(1, {5, 5});
    inject().EndTouch(1);
    // Both changes were given before this frame, but only the start shows; the lift waits for the
    // next one, so a quick tap is not lost.
    Frames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Frames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frames(1);
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, FingerPutDownAgainBeforeItsLiftWasSampledReportsEveryTap) {
    struct Step {
        void (*give)(InputInjector&);  // before the frame
        TouchPhase phase;              // finger 1 in that frame
        Vector2 position;
    };
    // Each step stands for one frame with exactly one touch in it. heldAfter tells whether the
    // finger is still down once the steps are done.
    struct Case {
        const char* what;
        std::vector<Step> steps;
        bool heldAfter;
    };
    auto nothing = [](InputInjector&) {};
    const std::vector<Case> cases = {
        {"lifted and put down elsewhere once it was seen down",
         {{[](InputInjector& i) { i.BeginTouch(1, {10, 10}); }, TouchPhase::Began, {10, 10}},
          {[](InputInjector& i) {
               // The finger was already seen down, so these three changes take three frames: Ended
               // at the old place, then Began and Ended at the new one.
               i.EndTouch(1);
               i.BeginTouch(1, {50, 50});
               i.EndTouch(1);
           },
           TouchPhase::Ended, {10, 10}},
          {nothing, TouchPhase::Began, {50, 50}},
          {nothing, TouchPhase::Ended, {50, 50}}},
         false},
        {"two whole taps between two frames",
         {{[](InputInjector& i) {
               i.BeginTouch(1, {10, 10});
               i.EndTouch(1);
               i.BeginTouch(1, {50, 50});
               i.EndTouch(1);
           },
           TouchPhase::Began, {10, 10}},
          {nothing, TouchPhase::Ended, {10, 10}},
          {nothing, TouchPhase::Began, {50, 50}},
          {nothing, TouchPhase::Ended, {50, 50}}},
         false},
        {"cancelled and put down again, then held",
         {{[](InputInjector& i) {
               // Nothing lifts the finger after its second start, so it ends up Stationary and is
               // still counted after the last step.
               i.BeginTouch(1, {10, 10});
               i.CancelTouch(1);
               i.BeginTouch(1, {50, 50});
           },
           TouchPhase::Began, {10, 10}},
          {nothing, TouchPhase::Canceled, {10, 10}},
          {nothing, TouchPhase::Began, {50, 50}},
          {nothing, TouchPhase::Stationary, {50, 50}}},
         true},
    };
    for (const auto& c : cases) {
        World::Reset();
        // googletest calls SetUp once per test, so after the reset it is called by hand to prepare
        // the fixture for the next case.
        SetUp();
        for (std::size_t f = 0; f < c.steps.size(); ++f) {
            c.steps[f].give(inject());
            Frames(1);
            ASSERT_EQ(Input::TouchCount(), 1) << c.what << ", frame " << f;
            EXPECT_EQ(Input::GetTouch(0).phase, c.steps[f].phase) << c.what << ", frame " << f;
            EXPECT_EQ(Input::GetTouch(0).position, c.steps[f].position) << c.what << ", frame " << f;
        }
        // One frame more: a touch that ended in the last step drops out here, while a held one
        // stays.
        Frames(1);
        EXPECT_EQ(Input::TouchCount(), c.heldAfter ? 1 : 0) << c.what;
        EXPECT_EQ(inject().IsTouchDown(1), c.heldAfter) << c.what;
        // Lifting a finger whose start is still queued is legitimate and must not warn as it does
        // for a finger that is not down.
        EXPECT_EQ(log.Count(LogLevel::Warning), 0) << c.what;
    }
}

TEST_F(InputTest, CanceledTouchReportsCanceledAndLeaves) {
    inject().BeginTouch(1, {5, 5});
    Frames(1);
    inject().CancelTouch(1);
    Frames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    // A cancelled touch is reported for one frame, like a lifted one, but with a phase of its own.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    Frames(1);
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, FingersKeepTheOrderTheyWentDown) {
    inject().BeginTouch(9, {1, 1});
    Frames(1);
    inject().BeginTouch(2, {2, 2});
    inject().BeginTouch(5, {3, 3});
    Frames(1);
    ASSERT_EQ(Input::TouchCount(), 3);
    // The ids 9, 2, 5 are not in sorted order, so the indices can only follow the order of
    // arrival.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 9);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
    EXPECT_EQ(Input::GetTouch(2).fingerId, 5);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);

    inject().EndTouch(9);
    Frames(1);
    // The lifted finger keeps index 0 for its Ended frame; after that the others move up. An index
    // therefore does not identify a finger from frame to frame, but fingerId does.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frames(1);
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
}

TEST_F(InputTest, TouchIndexOutOfRangeThrows) {
    // With no touch at all even index 0 is out of range; further down, 1 equals the count and is
    // just past the end.
    EXPECT_THROW(Input::GetTouch(0), ArgumentOutOfRangeException);
    inject().BeginTouch(1, {0, 0});
    Frames(1);
    EXPECT_THROW(Input::GetTouch(1), ArgumentOutOfRangeException);
    EXPECT_THROW(Input::GetTouch(-1), ArgumentOutOfRangeException);
}

TEST_F(InputTest, InjectorWarnsAboutFingersThatAreNotDown) {
    inject().MoveTouch(3, {1, 1});
    inject().EndTouch(3);
    // One warning for each call, and neither creates a touch.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    Frames(1);
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, MouseButtonEdgesLastOneFrame) {
    inject().SetMousePosition({40, 60});
    inject().PressMouse();
    Frames(1);
    // In the frame of the press both the edge and the held state are true.
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::MousePosition(), Vector3(40, 60, 0));
    Frames(1);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    inject().ReleaseMouse();
    Frames(1);
    EXPECT_FALSE(Input::GetMouseButton(0));
    // In the frame of the release only the up edge is true; the held state has already ended.
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Frames(1);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(1));
    // A button number with no press behind it reads false, whereas a touch index out of range
    // throws.
    EXPECT_FALSE(Input::GetMouseButton(7));
}

TEST_F(InputTest, PressesAndReleasesGivenBetweenTwoFramesAreEachSeenInOrder) {
    struct Case {
        const char* what;
        std::function<void()> give;
        std::vector<std::string> seen;  // one frame each: "down", "held", "up" or "-"
    };
    auto press = [this] { inject().PressMouse(); };
    auto release = [this] { inject().ReleaseMouse(); };
    // A second press while down makes no new edge, and a release while up makes none either. The
    // two clicks need four frames, since a frame shows one change of the button.
    const Case cases[] = {
        {"a click", [&] { press(); release(); }, {"down", "up", "-"}},
        {"two clicks", [&] { press(); release(); press(); release(); }, {"down", "up", "down", "up", "-"}},
        {"a press twice", [&] { press(); press(); }, {"down", "held", "held"}},
        {"a release while up", [&] { release(); }, {"-"}},
    };
    for (const Case& c : cases) {
        // Drops what the last case left, such as the button still down after "a press twice". The
        // two frames let any edge from that pass before the next case starts.
        inject().Clear();
        Frames(2);
        c.give();
        std::vector<std::string> seen;
        for (std::size_t i = 0; i < c.seen.size(); ++i) {
            Frames(1);
            // The edge is asked for first: in the frame of a press the button also counts as held,
            // so testing that first would hide every "down".
            seen.push_back(Input::GetMouseButtonDown(0) ? "down"
                           : Input::GetMouseButtonUp(0) ? "up"
                           : Input::GetMouseButton(0)   ? "held"
                                                        : "-");
        }
        EXPECT_EQ(seen, c.seen) << c.what;
    }

    inject().PressMouse();
    Frames(1);
    inject().ReleaseMouse();
    inject().PressMouse();
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0)) << "released and pressed again while held: the release comes first";
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
}

TEST_F(InputTest, KeysHeldAndPressedThisFrame) {
    inject().PressKey(KeyCode::Q);
    inject().PressKey(KeyCode::F);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Q));
    EXPECT_TRUE(Input::GetKey(KeyCode::F));
    EXPECT_FALSE(Input::GetKey(KeyCode::J));
    EXPECT_TRUE(Input::AnyKey());
    Frames(1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Q));
    // The down edge is gone after one frame while the key stays held until its release is sampled.
    EXPECT_TRUE(Input::GetKey(KeyCode::Q));
    inject().ReleaseKey(KeyCode::Q);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Q));
    EXPECT_FALSE(Input::GetKey(KeyCode::Q));
    EXPECT_FALSE(Input::GetKey(KeyCode::None));
}

TEST_F(InputTest, ScreenSizeComesFromTheDevice) {
    // The device's size reaches Screen with the sampling of a frame, not when it is set.
    Frames(1);
    EXPECT_EQ(Screen::Width(), 1080);
    EXPECT_EQ(Screen::Height(), 1920);
    inject().SetScreenSize(720, 1280);
    // A width of 0 is refused with a warning, and the size set just before it stays in force.
    inject().SetScreenSize(0, 10);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    Frames(1);
    EXPECT_EQ(Screen::Width(), 720);
    EXPECT_EQ(Screen::Height(), 1280);
}

// Reports one finger in each sample and counts the samples. It gives an id and a position but no
// phase, so the phases are worked out by the input system.
class RecordingDevice : public IInputDevice {
public:
    void Sample(InputFrame& frame) override {
        ++samples;
        // Starts from an empty frame, so contacts cannot pile up if the same frame object is
        // passed again.
        frame = InputFrame{};
        frame.contacts.push_back({42, {1, 2}});
    }
    int samples = 0;
};

TEST_F(InputTest, AnotherDeviceIsSampledOncePerFrame) {
    // The test keeps its own share of the device, so that the counter can still be read after the
    // system has let go of it.
    auto device = std::make_shared<RecordingDevice>();
    InputSystem::Get().SetDevice(device);
    Frames(3);
    EXPECT_EQ(device->samples, 3);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 42);

    // With no device nothing is sampled and the count stays at 3. The finger vanished without a
    // lift, hence Canceled and not Ended.
    InputSystem::Get().SetDevice(nullptr);
    Frames(1);
    EXPECT_EQ(device->samples, 3);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled) << "a finger no device reports is taken away";
}

}  // namespace
