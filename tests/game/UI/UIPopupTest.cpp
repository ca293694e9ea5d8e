/*
 * Builds popups from JSON and checks how showing, hiding and the close button affect their alpha,
 * scale, active state, events and the global time scale. A popup starts inactive, Show activates
 * it and raises its opened event at once, and Hide raises the closed event at once but deactivates
 * only after a fade. Showing again during that fade cancels it. The time scale is shared by the
 * popups, so the tests also check which calls change it and which leave it alone.
 */
#include <string>

#include "UIFixture.h"
#include "engine/time/Time.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButton.h"
#include "game/GameScripts/UI/Popups/UIPopup.h"

class UIPopupTest : public UIFixture {
protected:
    // The numeric ids link the parts inside the document: the popup refers to its group (2) and to
    // the button on its child (3), and the button refers to the icon below it (4) as its visible
    // part. The name goes into the JSON as it is, so it must not hold quotes or backslashes.
    UIPopup& MakePopup(const std::string& name, bool autoPauseTime) {
        return LoadComponent<UIPopup>(R"({"objects": [{"name": ")" + name + R"(", "components": [
            {"type": "CanvasGroup", "id": 2},
            {"type": "UIPopup", "canvasGroup": 2, "closeButton": 3, "autoPauseTime": )" +
                                      std::string(autoPauseTime ? "true" : "false") + R"(}],
            "children": [{"name": "Close", "components": [{"type": "HyperCasualButton", "id": 3, "baseRect": 4}],
                          "children": [{"name": "Icon", "transform": {"type": "RectTransform", "id": 4}}]}]}]})");
    }
    static engine::CanvasGroup& Group(const UIPopup& p) { return *p.GetComponent<engine::CanvasGroup>(); }
};

TEST_F(UIPopupTest, APopupIsHiddenWhenCreatedAndPopsInOnUnscaledTime) {
    UIPopup& popup = MakePopup("Quest", false);
    EXPECT_FALSE(popup.GetGameObject().ActiveSelf());
    EXPECT_EQ(Group(popup).Alpha(), 0.0f);
    int opened = 0;
    popup.OnOpened.Subscribe([&] { ++opened; });
    engine::Time::SetTimeScale(0);
    popup.Show();
    EXPECT_TRUE(popup.IsOpen());
    EXPECT_EQ(opened, 1);
    // Six frames in, the popup is fully opaque and at the 1.1 peak of its pop; nine frames later,
    // at 0.25 s, it has settled at exactly 1.
    Seconds(0.1f);
    EXPECT_EQ(Group(popup).Alpha(), 1.0f);
    EXPECT_NEAR(popup.GetTransform().LocalScale().x, 1.1f, 1e-4f);
    Seconds(0.15f);
    EXPECT_EQ(popup.GetTransform().LocalScale().x, 1.0f);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f) << "a popup that does not pause leaves the time scale alone";
}

TEST_F(UIPopupTest, APausingPopupStopsTheWorldAndAnyHideLetsItRunAgain) {
    UIPopup& upgrades = MakePopup("Upgrades", true);
    UIPopup& choices = MakePopup("Choices", true);
    upgrades.Show();
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    choices.Show();
    Seconds(0.3f);
    choices.Hide();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f) << "pauses are not counted";
    EXPECT_TRUE(upgrades.IsOpen());

    // Showing a popup that is already open pauses again, taking the scale from 1 back to 0. That
    // gives the check after HideNow a paused world to start from; TearDown puts the scale back to
    // 1 for the next test.
    upgrades.Show();
    upgrades.HideNow();
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f) << "hiding at once does not touch the time scale";
    EXPECT_FALSE(upgrades.GetGameObject().ActiveSelf());
}

TEST_F(UIPopupTest, TheCloseButtonHidesAndAShowDuringTheFadeTurnsItRound) {
    UIPopup& popup = MakePopup("Camo", true);
    ASSERT_NE(popup.CloseButtonTransform(), nullptr);
    // The popup reports the button's base rect, not the object that carries the button component.
    EXPECT_EQ(popup.CloseButtonTransform()->Name(), "Icon");
    int closed = 0;
    popup.OnClosed.Subscribe([&] { ++closed; });
    popup.Show();
    Seconds(0.3f);
    auto* close = popup.GetComponentInChildren<HyperCasualButton>();
    engine::PointerEventData tap;
    // The press and the release go straight to the button, without the event system; the pair
    // counts as a click and starts the popup's hide.
    close->OnPointerDown(tap);
    close->OnPointerUp(tap);
    EXPECT_FALSE(popup.IsOpen());
    EXPECT_EQ(closed, 1) << "raised when the hide starts";
    EXPECT_FALSE(Group(popup).Interactable());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    Seconds(0.1f);
    float fading = Group(popup).Alpha();
    EXPECT_GT(fading, 0.0f);
    EXPECT_LT(fading, 1.0f);

    popup.Show();
    Frames(1);
    EXPECT_GT(Group(popup).Alpha(), fading) << "fades in from where the hide had reached";
    // Long enough for the cancelled hide to have finished had it still been running, so an active
    // popup and an unchanged closed count show that it was dropped.
    Seconds(0.5f);
    EXPECT_TRUE(popup.GetGameObject().ActiveSelf()) << "the killed hide never deactivates the popup";
    EXPECT_EQ(closed, 1);

    popup.HideCloseButton();
    EXPECT_FALSE(close->IsInteractive());
    EXPECT_FALSE(close->BaseRect()->GetGameObject().ActiveSelf()) << "the button's visible part goes";
    popup.ShowCloseButton();
    EXPECT_TRUE(close->IsInteractive());
    EXPECT_TRUE(close->BaseRect()->GetGameObject().ActiveSelf());
}
