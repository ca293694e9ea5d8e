/*
 * Checks how windows open and close, alone and against each other, and how a paged window switches
 * its groups. The windows share a static open event: opening one makes the other open ones close,
 * and a destroyed window must leave that event's listeners. Probe windows write each hook call to
 * one shared log, so the tests can compare exact call order. Windows are loaded from JSON and
 * given one frame before use, because by default they close themselves on their first frame.
 */
#include <string>
#include <vector>

#include "UIFixture.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "game/GameScripts/UI/Windows/UIWindow.h"
#include "game/GameScripts/UI/Windows/UIWindowGroups.h"

namespace {

// Shared by all probe windows and outliving each test, so SetUp empties it. Tests clear it again
// just before the action they examine, to drop the entries left by loading and earlier calls.
std::vector<std::string> hooks;

// Records its hooks, and for SignEvents which other windows still count as open.
class ProbeWindow : public UIWindow {
public:
    std::vector<const UIWindow*> others;

protected:
    void Open() override { hooks.push_back(Name() + " Open"); }
    void Close() override { hooks.push_back(Name() + " Close"); }
    void SignEvents() override {
        std::string line = Name() + " SignEvents";
        // A window still open at this moment adds its name to the line: with Settings open, the
        // HUD would log "HUD SignEvents Settings-open". The plain line expected by the test
        // therefore proves that the others closed first.
        for (const UIWindow* other : others) {
            if (other->IsOpen()) line += " " + other->Name() + "-open";
        }
        hooks.push_back(line);
    }
    void RemoveEvents() override { hooks.push_back(Name() + " RemoveEvents"); }
};

class PagedWindow : public UIWindowGroups {};

}  // namespace

// The quoted names are the type strings the JSON documents below use, so they must stay in step
// with them.
ENGINE_REGISTER_TYPE(ProbeWindow, "ProbeWindow", "UIWindow")
ENGINE_REGISTER_TYPE(PagedWindow, "PagedWindow", "UIWindowGroups")

class UIWindowTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        hooks.clear();
    }

    // The time is written as plain decimal text, 0.3 as 0.300000 and -1 as -1.000000, which JSON
    // reads as a number. The name is inserted unescaped.
    ProbeWindow& MakeWindow(const std::string& name, float animationTime = 0.3f) {
        return LoadComponent<ProbeWindow>(R"({"objects": [{"name": ")" + name +
                                          R"(", "transform": {"type": "RectTransform"}, "components": [
            {"type": "CanvasGroup"}, {"type": "ProbeWindow", "animationTime": )" +
                                          std::to_string(animationTime) + "}]}]}");
    }
    static engine::CanvasGroup& Group(const UIWindow& w) { return *w.GetComponent<engine::CanvasGroup>(); }
    static float Scale(const UIWindow& w) { return w.GetTransform().LocalScale().x; }
};

TEST_F(UIWindowTest, WindowsCloseOnTheirFirstFrameAndOpeningOneClosesEveryOtherOpenWindow) {
    ProbeWindow& settings = MakeWindow("Settings");
    ProbeWindow& hud = MakeWindow("HUD");
    ProbeWindow& arrest = MakeWindow("Arrest");
    hud.others = {&settings, &arrest};
    // Lets the windows run their close on the first frame, which leaves them inactive, transparent
    // and at the closed scale of 0.9.
    Frames(1);
    for (UIWindow* w : {&settings, &hud, &arrest}) {
        EXPECT_FALSE(w->IsOpen());
        EXPECT_FALSE(w->GetGameObject().ActiveSelf()) << w->Name();
        EXPECT_EQ(Group(*w).Alpha(), 0.0f);
        EXPECT_FLOAT_EQ(Scale(*w), 0.9f);
    }

    settings.OpenNow();
    EXPECT_TRUE(settings.GetGameObject().ActiveSelf());
    EXPECT_EQ(Group(settings).Alpha(), 1.0f);
    hooks.clear();
    hud.OpenAnimated();
    EXPECT_EQ(hooks, (std::vector<std::string>{"Settings RemoveEvents", "Settings Close", "HUD SignEvents", "HUD Open"}))
        << "the settings window is closed before the HUD's hooks run; the closed arrest window is left alone";
    EXPECT_FALSE(settings.IsOpen());
    EXPECT_FALSE(Group(settings).Interactable());
    EXPECT_FALSE(Group(settings).BlocksRaycasts());
    EXPECT_TRUE(settings.GetGameObject().ActiveSelf()) << "the close animation is still running";
    EXPECT_TRUE(Group(hud).Interactable()) << "the opening window takes input at once";

    // Nine frames are 0.15 s, half of the animation time. Both alphas have already reached their
    // ends, yet the closing window stays active until the full time has passed.
    Frames(9);
    EXPECT_EQ(Group(hud).Alpha(), 1.0f) << "the ease's overshoot is cut off: the end comes early";
    EXPECT_EQ(Group(settings).Alpha(), 0.0f);
    EXPECT_TRUE(settings.GetGameObject().ActiveSelf());
    // 21 frames in all, or 0.35 s, just past the 0.3 s animation.
    Frames(12);
    EXPECT_FALSE(settings.GetGameObject().ActiveSelf()) << "inactive once the 0.3 s are over";
    EXPECT_FLOAT_EQ(Scale(settings), 0.9f);
    EXPECT_TRUE(hud.GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(Scale(hud), 1.0f);
    EXPECT_TRUE(hud.IsOpen());
}

TEST_F(UIWindowTest, TheAnimationRunsOnUnscaledTimeAndOpeningNowStopsIt) {
    ProbeWindow& window = MakeWindow("Quest");
    Frames(1);
    engine::Time::SetTimeScale(0);
    window.OpenAnimated();
    Frames(20);
    EXPECT_EQ(Group(window).Alpha(), 1.0f);
    window.CloseAnimated();
    // Two frames are about 0.03 s of the 0.3 s close, so the alpha is caught between its ends.
    Frames(2);
    float midway = Group(window).Alpha();
    EXPECT_GT(midway, 0.0f);
    EXPECT_LT(midway, 1.0f);
    window.OpenNow();
    // Half a second, more than the close had left, so a close still running would have deactivated
    // the window by now.
    Frames(30);
    EXPECT_TRUE(window.GetGameObject().ActiveSelf()) << "the stopped close never deactivates the window";
    EXPECT_EQ(Group(window).Alpha(), 1.0f);
}

TEST_F(UIWindowTest, WithoutAnimationTimeAWindowTakesItsEndStateAtOnce) {
    // Zero and a negative time must behave alike. No frame runs between each call and its checks,
    // so the end state has to be set inside the call itself.
    for (float time : {0.0f, -1.0f}) {
        ProbeWindow& window = MakeWindow("Instant", time);
        Frames(1);
        window.OpenAnimated();
        EXPECT_TRUE(window.IsOpen()) << time;
        EXPECT_TRUE(window.GetGameObject().ActiveSelf()) << "an open window is visible, not open and inactive";
        EXPECT_EQ(Group(window).Alpha(), 1.0f);
        EXPECT_FLOAT_EQ(Scale(window), 1.0f);
        window.CloseAnimated();
        EXPECT_FALSE(window.GetGameObject().ActiveSelf()) << time;
        EXPECT_EQ(Group(window).Alpha(), 0.0f);
        EXPECT_FLOAT_EQ(Scale(window), 0.9f);
    }
}

TEST_F(UIWindowTest, ADestroyedWindowRemovesItsEventsAndLeavesTheSharedList) {
    ProbeWindow& first = MakeWindow("First");
    ProbeWindow& second = MakeWindow("Second");
    Frames(1);
    // Counted while both windows exist, so that the destruction below must lower it by exactly
    // one.
    std::size_t listeners = UIWindow::OnOpen().Count();
    first.OpenNow();
    hooks.clear();
    engine::Object::Destroy(&first.GetGameObject());
    // The destruction has taken effect after this frame, and the destroyed window is not used
    // again. Its log holds RemoveEvents but no Close, although it was open.
    Frames(1);
    EXPECT_EQ(hooks, (std::vector<std::string>{"First RemoveEvents"}));
    EXPECT_EQ(UIWindow::OnOpen().Count(), listeners - 1);
    // Opening raises the shared event once more, which would reach the destroyed window if it were
    // still listed.
    second.OpenAnimated();
    EXPECT_TRUE(second.IsOpen());
}

class UIWindowGroupsTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        // Turning closeOnStart off keeps the window itself active through its first frame. The
        // groups are listed in the order of the children, so an index into pages matches the index
        // given to ShowGroup.
        window = &LoadComponent<PagedWindow>(R"({"objects": [{"name": "Pages", "components": [
            {"type": "CanvasGroup"}, {"type": "PagedWindow", "closeOnStart": false, "groups": [2, 3, 4]}],
            "children": [
              {"name": "P0", "components": [{"type": "CanvasGroup", "id": 2}]},
              {"name": "P1", "components": [{"type": "CanvasGroup", "id": 3}]},
              {"name": "P2", "components": [{"type": "CanvasGroup", "id": 4}]}]}]})");
        for (int i = 0; i < 3; ++i) {
            pages.push_back(window->GetTransform().GetChild(i)->GetGameObject().GetComponent<engine::CanvasGroup>());
        }
        Frames(1);
    }
    std::vector<bool> Active() const {
        std::vector<bool> out;
        for (auto* p : pages) out.push_back(p->GetGameObject().ActiveSelf());
        return out;
    }

    PagedWindow* window = nullptr;
    std::vector<engine::CanvasGroup*> pages;
};

TEST_F(UIWindowGroupsTest, OnePageShowsAtATime) {
    window->ShowGroup(1);
    EXPECT_EQ(Active(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(pages[0]->Alpha(), 0.0f);
    EXPECT_EQ(pages[1]->Alpha(), 1.0f);
    EXPECT_TRUE(pages[1]->Interactable());
    EXPECT_FALSE(pages[2]->BlocksRaycasts());
    window->ShowGroup(7);
    EXPECT_EQ(Active(), (std::vector<bool>{false, false, false})) << "an index outside the pages shows none";
}

TEST_F(UIWindowGroupsTest, AFadedChangeEndsTheRunningOneWherePagesAre) {
    // Without a duration the page is shown at once, which gives the fade that follows a settled
    // start.
    window->ShowGroup(0);
    window->ShowGroup(1, 0.5f);
    // Halfway through the 0.5 s fade, both pages are partly visible when the change is reversed.
    Seconds(0.25f);
    float page0 = pages[0]->Alpha();
    EXPECT_GT(page0, 0.0f);
    EXPECT_LT(page0, 1.0f);
    window->ShowGroup(0, 0.5f);
    EXPECT_EQ(pages[0]->Alpha(), 0.0f) << "the page that comes in starts from 0";
    Frames(1);
    EXPECT_LT(pages[1]->Alpha(), 1.0f) << "the page that goes fades from where it had reached";
    // The leaving page stops taking input as soon as the change begins, not when its fade ends.
    EXPECT_FALSE(pages[1]->Interactable());
    // With the single frame above this makes 37 frames, about 0.62 s, so the second fade is over
    // and the page that left is inactive.
    Seconds(0.6f);
    EXPECT_EQ(Active(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(pages[0]->Alpha(), 1.0f);
}
