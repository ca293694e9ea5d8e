/*
 * Checks small UI widgets by what shows on the canvas: an info popup, the locked button that opens
 * it, a dimmer, prison bars and an inverted mask. Apart from the mask, which is created in code,
 * the widgets come from JSON scenes whose components refer to each other by id. The tests act on a
 * widget, move time on with Frames or Seconds, and then read the object's active flag, an alpha or
 * the anchors. The waits end just before or just after a widget's delay or fade is due, so a
 * changed duration in a widget needs changed waits here.
 */
#include <string>

#include "UI/Widgets/ButtonFixture.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/GameScripts/UI/Buttons/LockedButtonInfoShower.h"
#include "game/GameScripts/UI/Common/Dimmer.h"
#include "game/GameScripts/UI/Common/InfoPopup.h"
#include "game/GameScripts/UI/Common/InvertedMaskUI.h"
#include "game/GameScripts/UI/Common/PrisonBarsAnimator.h"

using engine::Vector2;

// The canvas of the buttons with the game's input controller, so that taps reach the widgets that listen.
class SmallWidgetsTest : public ButtonFixture {
protected:
    void SetUp() override {
        ButtonFixture::SetUp();
        AddInputController();
    }

    // A hidden info bubble with a text label, on the canvas.
    InfoPopup& MakeInfoPopup(float autoHideDelay) {
        // The popup names its label by id 3, which is declared further down in the child. The
        // delay is spliced into the JSON as a decimal number, so 0 arrives as 0.000000.
        return *OnCanvas(R"({"objects": [{"name": "Info", "active": false,
            "transform": {"type": "RectTransform", "sizeDelta": [300, 100]},
            "components": [{"type": "CanvasGroup", "id": 2, "alpha": 0},
                           {"type": "InfoPopup", "canvasGroup": 2, "text": 3, "autoHideDelay": )" +
                                 std::to_string(autoHideDelay) + R"(}],
            "children": [{"name": "Text", "transform": {"type": "RectTransform"},
                          "components": [{"type": "TextLabel", "id": 3}]}]}]})")
                    .GetComponent<InfoPopup>();
    }
    // A tap far from every widget.
    void TapAnywhere() {
        // The frame between press and release lets the widgets see the two in separate frames. The
        // whole tap takes two frames, which add to the time a popup has been up.
        Inject().BeginTouch(0, {100, 100});
        Frames(1);
        Inject().EndTouch(0);
        Frames(1);
    }
    // Reads the object's own active flag. IsShown is asked separately, because a popup has to
    // agree on both once it is fully shown or hidden.
    static bool Visible(const InfoPopup& p) { return p.GetGameObject().ActiveSelf(); }
};

TEST_F(SmallWidgetsTest, AnInfoPopupHidesItselfAfterItsDelayOfRealTimeAlsoWhilePaused) {
    InfoPopup& info = MakeInfoPopup(2);
    // With the time scale at 0 scaled time stands still, so the hide below can only come from real
    // time.
    engine::Time::SetTimeScale(0);
    info.Show("Opens at level 3");
    EXPECT_EQ(info.GetComponentInChildren<engine::TextLabel>()->Text(), "Opens at level 3");
    Seconds(1.9f);
    EXPECT_TRUE(Visible(info));
    EXPECT_TRUE(info.IsShown());
    // The 0.1 s completes the delay of 2 s, and the 0.25 s leaves room for the hide to run out and
    // switch the object off.
    Seconds(0.1f + 0.25f);
    EXPECT_FALSE(info.IsShown());
    EXPECT_FALSE(Visible(info)) << "the hide after the delay ran to its end";

    // The second show comes 1.5 s after the first. Another 1.9 s on, 3.4 s have passed since the
    // first show but only 1.9 s since the second, so a delay still counting from the first would
    // have hidden the popup. The last 0.35 s brings the second count to 2.25 s.
    info.ShowNow();
    Seconds(1.5f);
    info.Show(0.2f);
    Seconds(1.9f);
    EXPECT_TRUE(Visible(info)) << "a show starts the delay again";
    Seconds(0.35f);
    EXPECT_FALSE(Visible(info));
}

TEST_F(SmallWidgetsTest, AnyTapHidesAnInfoPopupEarlierAndWithoutADelayOnlyATapDoes) {
    for (float delay : {2.0f, 0.0f}) {
        SCOPED_TRACE(delay);
        InfoPopup& info = MakeInfoPopup(delay);
        info.Show();
        Seconds(3.0f);
        EXPECT_EQ(Visible(info), delay == 0) << "a delay of 0 never hides by itself";
        // With a delay of 2 this opens the popup again; with 0 it is a show on one that is still
        // up. The tap follows after 0.5 s and the check about 0.3 s later, well within 2 s, so it
        // is the tap that hides it and not the delay.
        info.Show();
        Seconds(0.5f);
        TapAnywhere();
        Seconds(0.3f);
        EXPECT_FALSE(Visible(info));
    }
}

TEST_F(SmallWidgetsTest, ALockedButtonShowsItsInfoOnlyWhenClickedInactiveAndWhileTheShowerIsActive) {
    auto& root = OnCanvas(R"({"objects": [
        {"name": "Button", "transform": {"type": "RectTransform", "sizeDelta": [200, 100]},
         "components": [{"type": "Image", "id": 2}, {"type": "HyperCasualButton", "id": 3, "images": [2]},
                        {"type": "LockedButtonInfoShower", "button": 3, "infoPopup": 4}],
         "children": [{"name": "Info", "active": false, "transform": {"type": "RectTransform"},
                       "components": [{"type": "CanvasGroup", "id": 5},
                                      {"type": "InfoPopup", "id": 4, "canvasGroup": 5, "autoHideDelay": 2}]}]}]})");
    auto& button = *root.GetComponent<HyperCasualButton>();
    auto& shower = *root.GetComponent<LockedButtonInfoShower>();
    // The info object starts inactive, so the search has to include inactive children.
    auto& info = *root.GetComponentInChildren<InfoPopup>(true);

    // The last flag is the expected result: the info shows just for a button that is not
    // interactive while its shower is active.
    struct Case {
        const char* name;
        bool interactive;
        bool showerActive;
        bool shows;
    };
    const Case cases[] = {
        {"locked", false, true, true},
        {"open: a plain click", true, true, false},
        {"locked, shower off", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case leaves the info showing, which would spoil the next one, where it must
        // stay hidden.
        info.HideNow();
        c.interactive ? button.Activate() : button.Deactivate();
        c.showerActive ? shower.Activate() : shower.Deactivate();
        int clicks = 0;
        // The handler captures a counter that lives for one pass of the loop, so it has to be
        // unsubscribed before the pass ends.
        auto token = button.OnClickUp.Subscribe([&] { ++clicks; });
        Tap(button);
        EXPECT_EQ(Visible(info), c.shows);
        EXPECT_EQ(info.IsShown(), c.shows);
        // A locked button still takes the tap but raises no OnClickUp, so the info cannot depend
        // on that event.
        EXPECT_EQ(clicks, c.interactive ? 1 : 0);
        button.OnClickUp.Unsubscribe(token);
    }
}

// The popup hides on a tap anywhere, and the tap that opens it is such a tap too. The frames after
// the release give a wrong hide time to begin, which IsShown would tell.
TEST_F(SmallWidgetsTest, AQuickTapOnALockedButtonShowsItsInfoAndDoesNotHideItAgain) {
    auto& root = OnCanvas(R"({"objects": [
        {"name": "Button", "transform": {"type": "RectTransform", "sizeDelta": [200, 100]},
         "components": [{"type": "Image", "id": 2}, {"type": "HyperCasualButton", "id": 3, "images": [2], "isInteractive": false},
                        {"type": "LockedButtonInfoShower", "button": 3, "infoPopup": 4}],
         "children": [{"name": "Info", "active": false, "transform": {"type": "RectTransform"},
                       "components": [{"type": "CanvasGroup", "id": 5},
                                      {"type": "InfoPopup", "id": 4, "canvasGroup": 5, "autoHideDelay": 2}]}]}]})");
    auto& info = *root.GetComponentInChildren<InfoPopup>(true);
    Frames(1);
    Inject().BeginTouch(0, Screen({0, 0}));
    Frames(1);
    Inject().EndTouch(0);
    Frames(5);
    EXPECT_TRUE(info.IsShown()) << "the tap that showed it does not hide it";
    EXPECT_TRUE(Visible(info));
}

TEST_F(SmallWidgetsTest, TheDimmerFadesInFromNothingToItsTemplateAlphaOnScaledTime) {
    auto& dimmer = *OnCanvas(R"({"objects": [{"name": "Dimmer", "transform": {"type": "RectTransform"},
        "components": [{"type": "Image", "id": 2, "color": [0, 0, 0, 0.6]}, {"type": "Dimmer", "bg": 2}]}]})")
                        .GetComponent<Dimmer>();
    auto* bg = dimmer.GetComponent<engine::Image>();
    Frames(1);
    EXPECT_FALSE(dimmer.GetGameObject().ActiveSelf()) << "hidden from its first frame";

    dimmer.Show();
    EXPECT_TRUE(dimmer.GetGameObject().ActiveSelf());
    // The alpha is 0 at once, before a frame has passed, so the dimmer does not flash at its
    // template alpha of 0.6.
    EXPECT_EQ(bg->GetColor().a, 0);
    Seconds(0.1f);
    // 0.3 is half of the template's 0.6, so the fade is past its middle after 0.1 s.
    EXPECT_GT(bg->GetColor().a, 0.3f);
    // Shown again in mid-fade, the dimmer must still aim for 0.6 below and not for the alpha it
    // had reached by now.
    dimmer.Show();
    EXPECT_EQ(bg->GetColor().a, 0) << "a second show starts again from nothing";
    engine::Time::SetTimeScale(0);
    Seconds(0.5f);
    EXPECT_EQ(bg->GetColor().a, 0) << "scaled time";
    engine::Time::SetTimeScale(1);
    Seconds(0.25f);
    EXPECT_NEAR(bg->GetColor().a, 0.6f, 1e-5f);
    EXPECT_TRUE(dimmer.IsShown());

    dimmer.Hide();
    // The object has to stay active while it fades out; it is switched off only at the end, within
    // 0.25 s.
    Seconds(0.1f);
    EXPECT_TRUE(dimmer.GetGameObject().ActiveSelf());
    Seconds(0.15f);
    EXPECT_FALSE(dimmer.IsShown());
    EXPECT_FALSE(dimmer.GetGameObject().ActiveSelf());
}

TEST_F(SmallWidgetsTest, ADimmerShownBeforeItsFirstFrameStillFadesToItsTemplateAlphaAndStays) {
    auto& dimmer = *OnCanvas(R"({"objects": [{"name": "Dimmer", "transform": {"type": "RectTransform"},
        "components": [{"type": "Image", "id": 2, "color": [0, 0, 0, 0.6]}, {"type": "Dimmer", "bg": 2}]}]})")
                        .GetComponent<Dimmer>();
    // No frame runs before this show. The dimmer hides itself in its first frame, and that must
    // not undo a show that came earlier.
    dimmer.Show();
    Seconds(0.25f);
    EXPECT_TRUE(dimmer.GetGameObject().ActiveSelf());
    EXPECT_NEAR(dimmer.GetComponent<engine::Image>()->GetColor().a, 0.6f, 1e-5f);
}

TEST_F(SmallWidgetsTest, PrisonBarsSlideShutFromOutsideAndADisableOpensThemAtOnce) {
    auto& root = OnCanvas(R"({"objects": [{"name": "Prison", "transform": {"type": "RectTransform"},
        "components": [{"type": "PrisonBarsAnimator", "left": 2, "right": 3}],
        "children": [{"name": "Left", "transform": {"type": "RectTransform", "id": 2}},
                     {"name": "Right", "transform": {"type": "RectTransform", "id": 3}}]}]})");
    auto& left = *engine::RectTransform::Of(root.GetTransform().Find("Left"));
    auto& right = *engine::RectTransform::Of(root.GetTransform().Find("Right"));
    // A bar's anchors span one whole parent size, so the maximum is the minimum plus (1, 1). At -1
    // the left bar ends on the parent's left edge; at -0.5 it ends at 0.5, where the right bar
    // begins.
    auto expect = [&](Vector2 leftMin, Vector2 rightMin, const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(left.AnchorMin(), leftMin);
        EXPECT_EQ(left.AnchorMax(), leftMin + Vector2(1, 1));
        EXPECT_EQ(right.AnchorMin(), rightMin);
        EXPECT_EQ(right.AnchorMax(), rightMin + Vector2(1, 1));
    };
    expect({-1, 0}, {1, 0}, "outside the screen when created");
    Seconds(0.5f);
    expect({-1, 0}, {1, 0}, "the delay");
    Seconds(0.25f);
    // After 0.75 s the bar is strictly between open at -1 and shut at -0.5, so the disable below
    // cuts a running slide.
    EXPECT_GT(left.AnchorMin().x, -1);
    EXPECT_LT(left.AnchorMin().x, -0.5f);
    root.SetActive(false);
    expect({-1, 0}, {1, 0}, "disabled half-way");
    Seconds(1);
    expect({-1, 0}, {1, 0}, "the cut slide is gone");

    root.SetActive(true);
    Seconds(1.05f);
    expect({-0.5f, 0}, {0.5f, 0}, "enabled again: shut, meeting in the middle");
}

TEST_F(SmallWidgetsTest, AnInvertedMaskRendersWithItsOwnUpToDateCopyThatDrawsOutsideTheMask) {
    engine::Material source;
    source.SetColor(engine::Color(1, 0, 0, 1));
    source.SetInt("_StencilComp", 3);
    auto* image = engine::GameObject::Create("Hole", &canvas->GetTransform())->AddComponent<InvertedMaskUI>();
    image->SetMaterial(&source);

    engine::Material* rendered = image->MaterialForRendering();
    ASSERT_NE(rendered, nullptr);
    EXPECT_NE(rendered, &source);
    EXPECT_EQ(rendered->GetInt("_StencilComp"), 6);
    EXPECT_EQ(source.GetInt("_StencilComp"), 3) << "the image's own material is left alone";
    // The copy is brought up to date by the next MaterialForRendering call, which returns the same
    // pointer. It takes over the new colour but must keep its 6 instead of the source's 3.
    source.SetColor(engine::Color(0, 1, 0, 1));
    EXPECT_EQ(image->MaterialForRendering(), rendered) << "one copy for the image's life";
    EXPECT_EQ(rendered->GetColor(), engine::Color(0, 1, 0, 1));
    EXPECT_EQ(rendered->GetInt("_StencilComp"), 6);
}
