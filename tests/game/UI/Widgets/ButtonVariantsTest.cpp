/*
 * Drives the currency, timer, toggle, loading and sprite variants of HyperCasualButton through
 * their public methods and events. Buttons come from small documents, mainly through MakeButton,
 * which joins a variant's own fields and children to the common Image and Base child; the numeric
 * ids in the fields point at objects in the same document. Balances, fills, pointer callbacks and
 * stepped time go in, and interactivity, texts, colours, sprites and scales are read back. Steps
 * within a test build on one another, so their order matters.
 */
#include <string>
#include <vector>

#include "UI/Widgets/ButtonFixture.h"
#include "engine/render/Sprite.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/GameScripts/Currency/Currency.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButtonCurrency.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButtonImage.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButtonLoading.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButtonTimer.h"
#include "game/GameScripts/UI/Buttons/Toggle.h"

class ButtonVariantsTest : public ButtonFixture {
protected:
    // Outlives the buttons, which leave its events when the world goes.
    Currency bills{CurrencyId::Bills, 0};
};

// The counter is subscribed before Initialize, so an activation raised by Initialize itself would
// be counted too. The balance of 40 is far below the price of 15000, so the button must start off
// with a red price.
TEST_F(ButtonVariantsTest, ACurrencyButtonIsInteractiveExactlyWhileItsCurrencyCoversThePrice) {
    auto& button = MakeButton<HyperCasualButtonCurrency>("HyperCasualButtonCurrency", R"("priceTextField": 9)",
        R"({"name": "Price", "transform": {"type": "RectTransform"}, "components": [{"type": "TextLabel", "id": 9}]})");
    auto* price = button.GetComponentInChildren<engine::TextLabel>();
    int becameActive = 0;
    button.OnBecameActive.Subscribe([&] { ++becameActive; });
    bills.Set(40);
    button.Initialize(bills, 15000);
    EXPECT_EQ(price->Text(), "15K");
    EXPECT_FALSE(button.IsInteractive());
    EXPECT_EQ(price->GetColor(), engine::Color(1, 0.2f, 0.2f, 1));

    struct Step {
        const char* name;
        std::uint64_t amount;
        bool interactive;
        int becameActive;
    };
    // The steps share one button and the counts add up. OnBecameActive reports a balance that
    // covers the price, not a switch from off to on: going from 15000 to 20000 leaves the button
    // on, yet the count rises from 1 to 2.
    const std::vector<Step> steps = {
        {"affordable", 15000, true, 1},
        {"each affordable check says so", 20000, true, 2},
        {"too little again", 10, false, 2},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        bills.Set(s.amount);
        EXPECT_EQ(button.IsInteractive(), s.interactive);
        EXPECT_EQ(becameActive, s.becameActive);
        EXPECT_EQ(price->GetColor(), s.interactive ? engine::Color::White : engine::Color(1, 0.2f, 0.2f, 1));
    }

    // The balance is 10 here. A price of 1000 is out of reach, a price of 5 raises the count to 3,
    // and the added 1 raises it to 4. If setting a price left the earlier subscription in place,
    // that single Add would count more than once.
    button.SetPrice(1000);
    button.SetPrice(5);
    bills.Add(1);
    EXPECT_EQ(becameActive, 4) << "one subscription after setting the price again";
    // The balance becomes 10 + 1 + 10000 = 10011, which covers the price of 5, so the forced state
    // alone keeps the button off. Removing it brings the interactivity back without a further
    // balance change.
    button.DeactivateForced();
    bills.Add(10000);
    EXPECT_FALSE(button.IsInteractive()) << "forced off whatever the balance";
    button.RemoveForcedDeactivation();
    EXPECT_TRUE(button.IsInteractive());
    button.ApplyCurrentPrice();
    EXPECT_EQ(bills.Amount(), 10011u - 5u);
}

TEST_F(ButtonVariantsTest, ACurrencyButtonWithPriceZeroOrWithoutACurrencyKeepsToItself) {
    // Starts non-interactive, because a balance of 5 covers a price of 0: if the price check ran
    // for it, the button would turn on and the test would see it.
    auto& free = MakeButton<HyperCasualButtonCurrency>("HyperCasualButtonCurrency", R"("isInteractive": false)");
    free.Initialize(bills, 0);
    bills.Add(5);
    EXPECT_FALSE(free.IsInteractive()) << "a price of 0 never changes the interactivity";

    // Without Initialize there is no currency to compare with. Setting a price must then leave the
    // button off and log a warning rather than fail.
    auto& unbound = MakeButton<HyperCasualButtonCurrency>("HyperCasualButtonCurrency");
    unbound.SetPrice(10);
    EXPECT_FALSE(unbound.IsInteractive());
    EXPECT_FALSE(unbound.CanBeBought());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "has no currency: it stays inactive"));
}

// Holding clicks after 0.3 s and then at shrinking waits, so two seconds leave room for many more
// than three clicks. The payment in the click handler takes the balance from 30 to 20, 10 and 0,
// and at 0 the price of 10 is no longer covered. The repetition has to notice a button that was
// switched off by its own click.
TEST_F(ButtonVariantsTest, ACurrencyButtonThatCannotPayDoesNotRepeatItsClick) {
    auto& button = MakeButton<HyperCasualButtonCurrency>("HyperCasualButtonCurrency", R"("isHoldToClickEnabled": true)");
    int clicks = 0;
    button.OnClickUp.Subscribe([&] { ++clicks; });
    bills.Set(30);
    button.Initialize(bills, 10);
    button.OnClickUp.Subscribe([&] { button.ApplyCurrentPrice(); });
    Down(button);
    Seconds(2);
    EXPECT_EQ(clicks, 3) << "three payments, then the button turns inactive and the repetition stops";
    EXPECT_EQ(bills.Amount(), 0u);
    Up(button);
}

TEST_F(ButtonVariantsTest, TheCoolDownFillSwitchesTheButtonOnlyOnAChange) {
    auto& button = MakeButton<HyperCasualButtonTimer>("HyperCasualButtonTimer", R"("fill": 7, "text": 8)",
        R"({"name": "Fill", "transform": {"type": "RectTransform"}, "components": [{"type": "Image", "id": 7}]},
           {"name": "Time", "transform": {"type": "RectTransform"}, "components": [{"type": "TextLabel", "id": 8}]})");
    // The button's own Image comes first in the list, so index 1 is the one on the Fill child.
    auto* fill = button.GetComponentsInChildren<engine::Image>(true)[1];
    std::vector<bool> changes;
    button.OnIntractabilityChanged.Subscribe([&](bool on) { changes.push_back(on); });
    // A fill above 0 means the cool-down is running: the button goes off and the 65 seconds read
    // as 1 minute 5 seconds. The next update, at 0.5, changes the text but must not announce the
    // off state again.
    button.UpdateFill(0.75f, 65);
    EXPECT_FALSE(button.IsInteractive());
    EXPECT_TRUE(fill->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.75f);
    EXPECT_EQ(button.Text()->Text(), "01:05");
    button.UpdateFill(0.5f, 30);
    EXPECT_EQ(button.Text()->Text(), "00:30");
    // The repeated empty fill checks that nothing is announced twice: four updates leave just one
    // false and one true in the list.
    button.UpdateFill(0, 0);
    button.UpdateFill(0, 0);
    EXPECT_TRUE(button.IsInteractive());
    EXPECT_FALSE(fill->GetGameObject().ActiveSelf());
    EXPECT_FALSE(button.Text()->GetGameObject().ActiveSelf());
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

// The button starts off and its first update is already an empty fill, so there is no running
// cool-down to change from. That update still has to switch the button on, or it would stay off
// from its creation.
TEST_F(ButtonVariantsTest, TheFirstEmptyFillAfterCreationAlwaysApplies) {
    auto& button = MakeButton<HyperCasualButtonTimer>("HyperCasualButtonTimer", R"("isInteractive": false, "fill": 7)",
        R"({"name": "Fill", "transform": {"type": "RectTransform"}, "components": [{"type": "Image", "id": 7}]})");
    button.UpdateFill(0, 0);
    EXPECT_TRUE(button.IsInteractive());
}

class ToggleTest : public ButtonFixture {
protected:
    // The off position is the handle's x of -40 and the on position its mirror, 40; the y of 3 is
    // there to show that a slide leaves it alone. Ids 7 and 9 name components, while 8 names the
    // handle's RectTransform.
    Toggle& MakeToggle() {
        return MakeButton<Toggle>("Toggle", R"("fill": 7, "handle": 8, "handleText": 9)",
            R"({"name": "Fill", "transform": {"type": "RectTransform"}, "components": [{"type": "Image", "id": 7}]},
               {"name": "Handle", "transform": {"type": "RectTransform", "id": 8, "anchoredPosition": [-40, 3]}},
               {"name": "Label", "transform": {"type": "RectTransform"}, "components": [{"type": "TextLabel", "id": 9}]})");
    }
    static engine::RectTransform& Handle(Toggle& t) {
        return *engine::RectTransform::Of(t.GetTransform().Find("Handle"));
    }
    // Looked up by name from the parent, which also reaches the fill while it is inactive, as it
    // is after switching off.
    static engine::GameObject& Fill(Toggle& t) { return t.GetTransform().Find("Fill")->GetGameObject(); }
    static std::string Label(Toggle& t) { return t.GetTransform().Find("Label")->GetGameObject().GetComponent<engine::TextLabel>()->Text(); }
};

// With the time scale at 0 the slides can finish only on unscaled time. State and label change at
// once, while the handle and the fill need the 0.25 s.
TEST_F(ToggleTest, SlidesRunWhileThePausedSettingsSwitchThem) {
    Toggle& toggle = MakeToggle();
    engine::Time::SetTimeScale(0);
    toggle.ToggleOn();
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_EQ(Label(toggle), "ON");
    Seconds(0.25f);
    EXPECT_NEAR(Handle(toggle).AnchoredPosition().x, 40, 1e-3f);
    EXPECT_NEAR(Fill(toggle).GetTransform().LocalScale().x, 1, 1e-3f);

    toggle.ToggleOpposite();
    EXPECT_EQ(Label(toggle), "OFF");
    // The two waits add up to the same 0.25 s. In between, the fill must still be active, since
    // hiding it at the start would cut its shrinking short.
    Seconds(0.1f);
    EXPECT_TRUE(Fill(toggle).ActiveSelf()) << "the fill goes at the end of the slide";
    Seconds(0.15f);
    EXPECT_NEAR(Handle(toggle).AnchoredPosition().x, -40, 1e-3f);
    EXPECT_FALSE(Fill(toggle).ActiveSelf());
}

TEST_F(ToggleTest, ASwitchAtOnceEndsARunningSlide) {
    Toggle& toggle = MakeToggle();
    toggle.ToggleOn();
    // Stops the slide part of the way. The 0.3 s after the immediate switch outlasts a whole
    // slide, so a slide still running would carry the handle back to 40 and show up in the checks.
    Seconds(0.05f);
    toggle.ToggleOffNow();
    Seconds(0.3f);
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_EQ(Handle(toggle).AnchoredPosition(), engine::Vector2(-40, 3));
    EXPECT_FALSE(Fill(toggle).ActiveSelf());
    EXPECT_EQ(Fill(toggle).GetTransform().LocalScale(), engine::Vector3(0, 1, 1));
    toggle.ToggleOnNow();
    EXPECT_EQ(Handle(toggle).AnchoredPosition(), engine::Vector2(40, 3));
    EXPECT_EQ(Fill(toggle).GetTransform().LocalScale(), engine::Vector3::One);
}

// The switch runs inside the release callback, so the slide and the release's scaling start
// together. Starting the slide must not end the scaling of Base, or the button would stay at a
// size other than 1.
TEST_F(ToggleTest, SwitchingFromTheClickLetsTheReleaseSettle) {
    Toggle& toggle = MakeToggle();
    toggle.OnClickUp.Subscribe([&] { toggle.ToggleOpposite(); });
    Down(toggle);
    Seconds(0.2f);
    Up(toggle);
    Seconds(0.4f);
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_NEAR(BaseScale(toggle), 1.0f, 1e-4f);
}

TEST_F(ButtonVariantsTest, TheLoadingButtonSpinsUntilReady) {
    auto& button = MakeButton<HyperCasualButtonLoading>("HyperCasualButtonLoading", R"("loader": 7, "text": 8)",
        R"({"name": "Spinner", "transform": {"type": "RectTransform", "id": 7}},
           {"name": "Label", "transform": {"type": "RectTransform"}, "components": [{"type": "TextLabel", "id": 8}]})");
    auto& spinner = *button.GetTransform().Find("Spinner");
    EXPECT_FALSE(button.IsInteractive());
    EXPECT_FALSE(button.Text()->GetGameObject().ActiveSelf());
    Seconds(0.5f);
    // Half a second turns the spinner by -150 degrees, that is 300 degrees a second clockwise, and
    // the angle is read back in the range from 0 to 360 as 210.
    EXPECT_NEAR(spinner.LocalEulerAngles().z, 360 - 150, 0.05f);
    button.SetReady();
    EXPECT_TRUE(button.IsInteractive());
    EXPECT_FALSE(spinner.GetGameObject().ActiveSelf());
    EXPECT_TRUE(button.Text()->GetGameObject().ActiveSelf());
}

TEST_F(ButtonVariantsTest, TheSpriteButtonSwapsSpritesAndScalesAbsolutelyOnScaledTime) {
    engine::Sprite normal, pressed, inactive;
    // Stands in for the asset lookup: the sprite names in the document resolve to these three
    // objects, so the checks below can compare pointers.
    auto sprites = [&](const std::string& guid) -> engine::Object* {
        return guid == "normal" ? &normal : guid == "pressed" ? &pressed : &inactive;
    };
    engine::GameObject& root = OnCanvas(R"({"objects": [{"name": "Button",
        "transform": {"type": "RectTransform", "sizeDelta": [200, 100]},
        "components": [{"type": "Image", "id": 2, "sprite": "normal"},
                       {"type": "HyperCasualButtonImage", "baseRect": 3, "baseImage": 2, "text": 4,
                        "pressedImage": "pressed", "inactiveImage": "inactive"}],
        "children": [{"name": "Base", "transform": {"type": "RectTransform", "id": 3, "localScale": [2, 2, 2]}},
                     {"name": "Label", "transform": {"type": "RectTransform"}, "components": [{"type": "TextLabel", "id": 4}]}]}]})", sprites);
    auto& button = *root.GetComponent<HyperCasualButtonImage>();
    auto* image = root.GetComponent<engine::Image>();
    engine::Transform& base = *root.GetTransform().Find("Base");

    Down(button);
    EXPECT_EQ(image->GetSprite(), &pressed);
    // Base starts at 2, so a press that worked as a factor would end at 1.7 instead of 0.85.
    Seconds(0.25f);
    EXPECT_NEAR(base.LocalScale().x, 0.85f, 1e-4f) << "the press scale is absolute, not a factor of 2";
    Up(button);
    EXPECT_EQ(image->GetSprite(), &normal);
    Seconds(0.1f);
    EXPECT_NEAR(base.LocalScale().x, 1.15f, 1e-4f);
    // Freezing the time at the peak of the release shows that this variant follows scaled time,
    // unlike the plain button. Once time runs again the scale returns to 2, the initial scale from
    // the document, not to 1.
    engine::Time::SetTimeScale(0);
    Seconds(0.5f);
    EXPECT_NEAR(base.LocalScale().x, 1.15f, 1e-4f) << "scaled time";
    engine::Time::SetTimeScale(1);
    Seconds(0.25f);
    EXPECT_NEAR(base.LocalScale().x, 2.0f, 1e-4f);

    button.Deactivate();
    EXPECT_EQ(image->GetSprite(), &inactive);
    EXPECT_EQ(button.Text()->GetColor(), engine::Color(1, 0.2f, 0.2f, 1));
    button.Activate();
    EXPECT_EQ(image->GetSprite(), &normal);
    EXPECT_EQ(button.Text()->GetColor(), engine::Color::White);
}
