/*
 * Exercises the plain button: which presses count as clicks, how scale and tint animate, how
 * holding repeats, and how drags reach a surrounding scroll view. Pointer callbacks are called
 * directly in the order given by the test, and Seconds or Frames then advance the animations and
 * hold waits. Count feeds a button's three click events into the fixture's shared counters, which
 * the tests compare before and after a step.
 */
#include <string>
#include <vector>

#include "UI/Widgets/ButtonFixture.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButtonScrollRectDetector.h"

namespace {

struct Counts {
    int up = 0, down = 0, inactive = 0;
};

}  // namespace

class ButtonsTest : public ButtonFixture {
protected:
    Counts counts;
    int frame = 0;
    // The handlers write to the fixture's counters, so all buttons passed here add to the same
    // totals. In a loop over cases the counters are reset first, and a button from an earlier case
    // adds nothing as its callbacks are no longer called.
    void Count(BaseButton& b) {
        b.OnClickUp.Subscribe([this] { ++counts.up; });
        b.OnClickDown.Subscribe([this] { ++counts.down; });
        b.OnClickUpInactive.Subscribe([this] { ++counts.inactive; });
    }
};

TEST_F(ButtonsTest, AReleaseClicksOnlyOverTheButtonWithoutADragWhileInteractive) {
    struct Case {
        const char* name;
        bool interactive, leaves, drags, dragCheck;
        int up, down, inactive;
    };
    // The last three numbers are the expected clicks, presses and inactive clicks. A press counts
    // even when the release does not: leaving gives 0, 1, 0. An inactive button reports no press,
    // and its own event obeys the same leave and drag rules.
    const std::vector<Case> cases = {
        {"click", true, false, false, true, 1, 1, 0},
        {"left the button", true, true, false, true, 0, 1, 0},
        {"dragged", true, false, true, true, 0, 1, 0},
        {"dragged without the drag check", true, false, true, false, 1, 1, 0},
        {"inactive release over it", false, false, false, true, 0, 0, 1},
        {"inactive, left", false, true, false, true, 0, 0, 0},
        {"inactive, dragged", false, false, true, true, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        counts = {};
        auto& button = MakeButton("HyperCasualButton", std::string("\"isInteractive\": ") +
                                                           (c.interactive ? "true" : "false") +
                                                           ", \"dragCheck\": " + (c.dragCheck ? "true" : "false"));
        Count(button);
        // Lets the grey tint of a button that starts inactive finish first, so that restColor is
        // the settled colour and not one from the middle of the fade.
        Seconds(0.3f);
        engine::Color restColor = ImageColor(button);
        engine::PointerEventData e;
        button.OnPointerDown(e);
        Seconds(0.1f);
        if (c.leaves) button.OnPointerExit(e);
        if (c.drags) {
            button.OnBeginDrag(e);
            button.OnDrag(e);
            button.OnEndDrag(e);
        }
        button.OnPointerUp(e);
        EXPECT_EQ(counts.up, c.up);
        EXPECT_EQ(counts.down, c.down);
        EXPECT_EQ(counts.inactive, c.inactive);
        EXPECT_EQ(button.IsClicked(), c.up == 1);
        Seconds(0.3f);
        EXPECT_NEAR(BaseScale(button), 1.0f, 1e-4f) << "every release settles at the initial scale";
        EXPECT_EQ(ImageColor(button), restColor);
    }
}

// With the time scale at 0 the animation can move only on unscaled time. The scale goes from 1 to
// 0.85 on the press, to 1.15 within 0.1 s of the release, and is back at 1 after 0.2 s more.
TEST_F(ButtonsTest, PressingShrinksAndTintsAndTheReleaseOvershootsOnUnscaledTime) {
    auto& button = MakeButton("HyperCasualButton", R"("pressedColor": [1, 0, 0, 1])");
    engine::Time::SetTimeScale(0);
    Down(button);
    Seconds(0.2f);
    EXPECT_NEAR(BaseScale(button), 0.85f, 1e-4f);
    EXPECT_EQ(ImageColor(button), engine::Color(1, 0, 0, 1));
    Up(button);
    Seconds(0.1f);
    EXPECT_NEAR(BaseScale(button), 1.15f, 1e-4f);
    EXPECT_EQ(ImageColor(button), engine::Color(0, 0, 1, 1));
    Seconds(0.2f);
    EXPECT_NEAR(BaseScale(button), 1.0f, 1e-4f);
}

TEST_F(ButtonsTest, InteractivityGreysTheButtonAndIsAnnouncedOnlyOnAChange) {
    auto& button = MakeButton();
    std::vector<bool> changes;
    button.OnIntractabilityChanged.Subscribe([&](bool on) { changes.push_back(on); });
    button.Deactivate();
    // The repeated calls must stay silent: two of each leave one false and one true in the list.
    button.Deactivate();
    Seconds(0.2f);
    EXPECT_EQ(ImageColor(button), engine::Color(0.5f, 0.5f, 0.5f, 1));
    button.Activate();
    button.Activate();
    Seconds(0.2f);
    EXPECT_EQ(ImageColor(button), engine::Color(0, 0, 1, 1));
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));

    // The button is blue again at this point, so the grey can come only from this call. No time
    // passes before the check, because the tint of an inactive object may not depend on an
    // animation.
    button.GetGameObject().SetActive(false);
    button.Deactivate();
    EXPECT_EQ(ImageColor(button), engine::Color(0.5f, 0.5f, 0.5f, 1)) << "an inactive button is tinted at once";
}

TEST_F(ButtonsTest, AButtonStartingInactiveLooksInactiveAndItsColourIsTheRecordedOne) {
    auto& button = MakeButton("HyperCasualButton", R"("isInteractive": false)");
    Seconds(0.2f);
    EXPECT_EQ(ImageColor(button), engine::Color(0.5f, 0.5f, 0.5f, 1));
    // The image shows grey by now, yet Color() still gives the blue from the document. It has to
    // be recorded before the grey tint is applied, or activating the button could not bring the
    // blue back.
    EXPECT_EQ(button.Color(), engine::Color(0, 0, 1, 1));

    // With no Image there is no colour to record, so white is the fallback and a warning is
    // logged.
    engine::GameObject& bare = OnCanvas(R"({"objects": [{"name": "Bare", "transform": {"type": "RectTransform"},
        "components": [{"type": "HyperCasualButton"}]}]})");
    EXPECT_EQ(bare.GetComponent<HyperCasualButton>()->Color(), engine::Color::White);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "has no graphics"));
}

TEST_F(ButtonsTest, HoldingRepeatsTheClickFasterAndFaster) {
    // The values drop by 0.01875 s per repeat from 0.2 s: repeat 8 gives 0.2 - 0.15 = 0.05 s. That
    // is also the floor, as repeat 20 would otherwise come out negative.
    EXPECT_FLOAT_EQ(HyperCasualButton::HoldWait(0), 0.2f);
    EXPECT_FLOAT_EQ(HyperCasualButton::HoldWait(1), 0.18125f);
    EXPECT_FLOAT_EQ(HyperCasualButton::HoldWait(8), 0.05f);
    EXPECT_FLOAT_EQ(HyperCasualButton::HoldWait(20), 0.05f);

    auto& button = MakeButton("HyperCasualButton", R"("isHoldToClickEnabled": true)");
    Count(button);
    engine::Time::SetTimeScale(0);
    std::vector<int> clickFrames;
    button.OnClickUp.Subscribe([&] { clickFrames.push_back(frame); });
    Down(button);
    // The member is the loop counter, so the click handler records the number of the frame that is
    // being run; 60 frames are one second.
    for (frame = 1; frame <= 60; ++frame) Frames(1);
    // 0.3 s, then waits of 0.2, 0.18125, 0.1625 s, each ending at the first frame after it elapses.
    ASSERT_GE(clickFrames.size(), 4u);
    // A wait starts at the frame that ended the one before it, so rounding adds up. At 60 frames a
    // second, 0.18125 s is 10.9 frames, which takes frame 30 to 41; 0.1625 s is 9.75, giving 51;
    // 0.14375 s is 8.6, giving 60 for the fifth click.
    EXPECT_EQ(clickFrames[0], 18);
    EXPECT_EQ(clickFrames[1], 30);
    EXPECT_EQ(clickFrames[2], 41);
    EXPECT_EQ(clickFrames[3], 51);
    EXPECT_EQ(clickFrames.size(), 5u) << "about five auto-clicks within the first second";

    Up(button);
    // Read after the release, so a click raised by the release itself is not mistaken for a
    // repeat.
    int before = counts.up;
    Seconds(1);
    EXPECT_EQ(counts.up, before) << "releasing stops the repetition at once";

    Down(button);
    Seconds(0.4f);
    engine::PointerEventData e;
    button.OnPointerExit(e);
    int afterExit = counts.up;
    Seconds(1);
    EXPECT_EQ(counts.up, afterExit) << "leaving the button stops it at the next step";
}

TEST_F(ButtonsTest, DragsOnAButtonReachTheScrollViewTheDetectorFinds) {
    // Item sits 200 right of and 200 below the content's top left corner, which is the centre of
    // the 400 x 400 view. Screen({0, 0}) therefore lies on the button. The content is 1600 high,
    // which leaves room to scroll vertically.
    engine::GameObject& view = OnCanvas(R"({"objects": [{"name": "Scroll",
        "transform": {"type": "RectTransform", "sizeDelta": [400, 400]},
        "components": [{"type": "Image"}, {"type": "ScrollRect", "content": 2, "horizontal": false}],
        "children": [{"name": "Content", "transform": {"type": "RectTransform", "id": 2, "anchorMin": [0, 1],
            "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [400, 1600]},
            "children": [{"name": "Item", "transform": {"type": "RectTransform", "anchorMin": [0, 1],
                "anchorMax": [0, 1], "anchoredPosition": [200, -200], "sizeDelta": [200, 100]},
                "components": [{"type": "Image"}, {"type": "HyperCasualButton"},
                               {"type": "HyperCasualButtonScrollRectDetector"}]}]}]}]})");
    auto* scroll = view.GetComponent<engine::ScrollRect>();
    auto* button = view.GetComponentInChildren<HyperCasualButton>();
    Count(*button);
    // The event system's calls on the pressed button, as a finger drags it up by 100.
    engine::PointerEventData e;
    e.Position = Screen({0, 0});
    button->OnPointerDown(e);
    e.Position = Screen({0, 20});
    button->OnBeginDrag(e);
    e.Position = Screen({0, 120});
    button->OnDrag(e);
    EXPECT_TRUE(scroll->IsDragging()) << "the scroll view took the drag begun on the button";
    // The drag has already ended when the release arrives, so the button must remember that one
    // took place in order to withhold the click.
    button->OnEndDrag(e);
    button->OnPointerUp(e);
    EXPECT_FALSE(scroll->IsDragging());
    EXPECT_EQ(counts.up, 0) << "with the drag check the drag cancels the click";
}
