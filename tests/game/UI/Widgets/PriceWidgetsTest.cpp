/*
 * Checks how prices are shown and how a buy button reacts to the player's balance. The fixtures
 * build on each other: PriceWidgetsTest gives the currencies recognisable icons and makes a price
 * view, and PriceButtonTest puts such a view under a button. Tests fill the view or set a price,
 * change balances through the currency manager, and read the outcome back from the view's items
 * with ShownBy and TextColor. Removed items need a frame to leave the hierarchy, so child counts
 * are taken after Frames(1).
 */
#include <functional>
#include <string>
#include <vector>

#include "GameScripts/Currency/CurrencyFixture.h"
#include "engine/data/Cloning.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/GameScripts/Currency/CurrenciesConfig.h"
#include "game/GameScripts/UI/AdaptivePriceView/AdaptivePriceView.h"
#include "game/GameScripts/UI/AdaptivePriceView/AdaptivePriceViewItem.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButtonPrice.h"

namespace {

// A price view whose item template (an icon and a text) sits beside its content, out of sight.
const char* PriceViewObject = R"({"name": "PriceView", "transform": {"type": "RectTransform"},
    "components": [{"type": "AdaptivePriceView", "id": 20, "itemTemplate": 21, "content": 22}],
    "children": [
      {"name": "Content", "transform": {"type": "RectTransform", "id": 22}},
      {"name": "Item", "active": false, "transform": {"type": "RectTransform"},
       "components": [{"type": "AdaptivePriceViewItem", "id": 21, "icon": 23, "text": 24}],
       "children": [{"name": "Icon", "transform": {"type": "RectTransform"}, "components": [{"type": "Image", "id": 23}]},
                    {"name": "Text", "transform": {"type": "RectTransform"}, "components": [{"type": "TextLabel", "id": 24}]}]}]})";

// What one item of a price view displays, read from its scene objects. The defaulted comparison
// lets a whole list be checked in one expectation, with sprites compared by address.
struct Shown {
    bool icon;
    engine::Sprite* sprite;
    std::string text;
    bool operator==(const Shown&) const = default;
};

}  // namespace

// The currencies config with a flat sprite of its own per currency, and Experience hidden from views.
class PriceWidgetsTest : public CurrencyFixture {
protected:
    // The base set-up has to come first because configs and manager are used straight after it,
    // and the manager is initialised only once the icons are in place.
    void SetUp() override {
        CurrencyFixture::SetUp();
        auto* config = static_cast<CurrenciesConfig*>(configs->Load(
            {{"HideExperienceInViews", true},
             {"Configs", {{"keyData", {0, 1, 2, 3}}, {"valueData", {nlohmann::json::object(), nlohmann::json::object(),
                                                                   nlohmann::json::object(), nlohmann::json::object()}}}}},
            "CurrenciesConfig"));
        // The loaded entries are empty objects, so the icons are filled in here. Currency id n
        // gets icons[n], which is why the tests expect &icons[0] for Bills and &icons[3] for
        // Experience.
        for (int id = 0; id < 4; ++id) config->GetConfig(static_cast<CurrencyId>(id)).Icon.asset = engine::Ref<engine::Sprite>(&icons[id]);
        currencies = config;
        manager->Initialize();
    }

    // The view in PriceViewObject refers to its template, content, icon and text by the ids 21 to
    // 24, so other ids in a scene that embeds it must not clash with these or with the view's own
    // 20.
    AdaptivePriceView& MakePriceView() {
        return LoadComponent<AdaptivePriceView>(std::string(R"({"objects": [)") + PriceViewObject + "]}");
    }
    // Reads the items in the order the view lists them. It needs an Image on a child called Icon
    // and a label in each item, so it does not suit a template without them.
    static std::vector<Shown> ShownBy(const AdaptivePriceView& view) {
        std::vector<Shown> out;
        for (const auto& item : view.Items()) {
            // ActiveSelf is the icon's own switch, so it tells whether the item hides its icon,
            // whatever the state of the objects above it.
            auto* icon = item->GetTransform().Find("Icon")->GetGameObject().GetComponent<engine::Image>();
            auto* text = item->GetComponentInChildren<engine::TextLabel>(true);
            out.push_back({icon->GetGameObject().ActiveSelf(), icon->GetSprite(), text->Text()});
        }
        return out;
    }
    static engine::Color TextColor(const AdaptivePriceViewItem& item) {
        return item.GetComponentInChildren<engine::TextLabel>(true)->GetColor();
    }
    Currency& Bills() { return manager->GetCurrency(CurrencyId::Bills); }

    // The config and the expected values hold pointers into this array, and a sprite's address is
    // its identity in the comparisons.
    engine::Sprite icons[4];
    CurrenciesConfig* currencies = nullptr;
};

// One price of 100 Bills and 25000 Experience goes through the three fill methods. The larger
// amount is shortened to 25K, and Experience drops out when the config hides it, except with the
// method that asks for it explicitly.
TEST_F(PriceWidgetsTest, APriceViewShowsEachCurrencyWithItsIconOrAsAnInlineSprite) {
    AdaptivePriceView& view = MakePriceView();
    const Price price{Currency(CurrencyId::Bills, 100), Currency(CurrencyId::Experience, 25000)};
    struct Case {
        const char* name;
        // A pointer to the member function, so that one loop can drive the different ways of
        // filling.
        void (AdaptivePriceView::*fill)(const Price&);
        bool hideExperience;
        std::vector<Shown> shown;
    };
    const std::vector<Case> cases = {
        {"icons, Experience hidden", &AdaptivePriceView::Fill, true, {{true, &icons[0], "100"}}},
        {"icons, Experience shown", &AdaptivePriceView::Fill, false,
         {{true, &icons[0], "100"}, {true, &icons[3], "25K"}}},
        {"inline sprites, Experience hidden", &AdaptivePriceView::FillNoIcon, true, {{false, nullptr, "<sprite=0>100"}}},
        {"inline sprites with Experience", &AdaptivePriceView::FillNoIconWithExperience, true,
         {{false, nullptr, "<sprite=0>100"}, {false, nullptr, "<sprite=3>25K"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the fill, since the flag decides which currencies become items.
        currencies->HideExperienceInViews = c.hideExperience;
        (view.*c.fill)(price);
        EXPECT_EQ(ShownBy(view), c.shown);
        // The cases share one view, so items of the previous fill must be gone from the content
        // after a frame, not only from the view's own list.
        Frames(1);
        EXPECT_EQ(view.GetTransform().Find("Content")->Children().size(), c.shown.size()) << "no item survives a fill";
    }
}

// Pictures with texts switch the icon on, while plain texts leave it off and without a sprite.
// Each fill replaces the items before it.
TEST_F(PriceWidgetsTest, APriceViewFillsWithPicturesOrTextsAndTintsEveryItem) {
    AdaptivePriceView& view = MakePriceView();
    engine::Sprite star;
    view.Fill(std::vector<AdaptivePriceView::SpriteAndText>{{&star, "x2"}, {&icons[1], "7"}});
    EXPECT_EQ(ShownBy(view), (std::vector<Shown>{{true, &star, "x2"}, {true, &icons[1], "7"}}));
    view.Fill(std::vector<std::string>{"MAX"});
    EXPECT_EQ(ShownBy(view), (std::vector<Shown>{{false, nullptr, "MAX"}}));
    view.SetTextColor(engine::Color(1, 0, 0, 1));
    EXPECT_EQ(TextColor(*view.Items()[0]), engine::Color(1, 0, 0, 1));

    // The frame lets the cleared items leave the content. The template sits beside the content, so
    // finding it afterwards shows that clearing removes only what was filled in.
    view.Clear();
    Frames(1);
    EXPECT_TRUE(view.Items().empty());
    EXPECT_TRUE(view.GetTransform().Find("Content")->Children().empty());
    EXPECT_NE(view.GetTransform().Find("Item"), nullptr) << "the template is no item";
}

// Here the view's own transform is the content, so the inactive template is a sibling of the items
// made from it. Clearing all children of the content would destroy the template and leave later
// fills nothing to copy.
TEST_F(PriceWidgetsTest, AClearLeavesAnItemTemplateKeptInTheContent) {
    AdaptivePriceView& view = LoadComponent<AdaptivePriceView>(R"({"objects": [{"name": "PriceView",
        "transform": {"type": "RectTransform", "id": 22},
        "components": [{"type": "AdaptivePriceView", "itemTemplate": 21, "content": 22}],
        "children": [{"name": "Item", "active": false, "transform": {"type": "RectTransform"},
                      "components": [{"type": "AdaptivePriceViewItem", "id": 21}]}]}]})");
    view.Fill(std::vector<std::string>{"a", "b"});
    view.Fill(std::vector<std::string>{"c"});
    Frames(1);
    // The template and the single item "c"; the items "a" and "b" of the first fill are gone.
    ASSERT_EQ(view.GetTransform().Children().size(), 2u);
    EXPECT_FALSE(view.GetTransform().Children()[0]->GetGameObject().ActiveSelf()) << "the template, kept";
    // A further fill works only while the template is still alive.
    view.Fill(std::vector<std::string>{"d"});
    EXPECT_EQ(view.Items().size(), 1u);
}

// A button over a price view of its own, with a child "Base" that scales.
class PriceButtonTest : public PriceWidgetsTest {
protected:
    // Id 20 is the view inside PriceViewObject, so the button finds its price view by reference,
    // while 2 and 3 are its own image and the Base rect that shrinks on a press.
    HyperCasualButtonPrice& MakeButton() {
        return LoadComponent<HyperCasualButtonPrice>(std::string(R"({"objects": [{"name": "Buy",
            "transform": {"type": "RectTransform", "sizeDelta": [200, 100]},
            "components": [{"type": "Image", "id": 2}, {"type": "HyperCasualButtonPrice", "baseRect": 3, "images": [2], "priceView": 20}],
            "children": [{"name": "Base", "transform": {"type": "RectTransform", "id": 3}}, )") +
                                                     PriceViewObject + "]}]}");
    }
    static AdaptivePriceView& ViewOf(HyperCasualButtonPrice& b) { return *b.GetComponentInChildren<AdaptivePriceView>(); }
    // Sends only the pointer down and no release, so the button stays held and a test can read its
    // scale after the press animation.
    static void Press(BaseButton& b) {
        engine::PointerEventData e;
        b.OnPointerDown(e);
    }
};

// Walks one button through a series of balance changes, checking its interactivity, the number of
// OnBecameActive signals and the price tint after each.
TEST_F(PriceButtonTest, APriceButtonFollowsTheBalanceTintsItsPriceAndSaysWhenItBecomesAffordable) {
    HyperCasualButtonPrice& button = MakeButton();
    int becameActive = 0;
    button.OnBecameActive.Subscribe([&] { ++becameActive; });
    Bills().Set(40);
    button.SetPrice(Price{Currency(CurrencyId::Bills, 50)});
    ASSERT_TRUE(button.IsPriceSet());
    EXPECT_EQ(ShownBy(ViewOf(button)), (std::vector<Shown>{{false, nullptr, "<sprite=0>50"}}));

    const engine::Color red{1, 0.4f, 0.4f, 1};
    const engine::Color white = engine::Color::White;
    // The steps build on one another and must run in order. The becameActive value is the running
    // total since the subscription, not the count for that step.
    struct Step {
        const char* name;
        std::function<void()> act;
        bool interactive;
        int becameActive;
        engine::Color text;
    };
    // Bills go from 40 to 50, and an exact match is enough. Any currency's change raises the
    // signal again while the price is affordable, hence 2 after the Gems. Forced off, the balance
    // grows to 150 without a signal and the text stays white, as the tint follows the balance
    // alone. Releasing the button raises the third signal. Buying leaves 150 - 50 = 100, still
    // affordable, so the fourth comes before the last 100 are spent.
    const std::vector<Step> steps = {
        {"too little", [] {}, false, 0, red},
        {"enough", [&] { Bills().Add(10); }, true, 1, white},
        {"any currency's change checks again", [&] { manager->GetCurrency(CurrencyId::Gems).Add(1); }, true, 2, white},
        {"forced off whatever the balance", [&] { button.DeactivateForced(); Bills().Add(100); }, false, 2, white},
        {"forced off no more", [&] { button.RemoveForcedDeactivation(); }, true, 3, white},
        {"bought (still affordable), then spent", [&] { button.SubtractCurrentPrice(); Bills().Reduce(100); }, false, 4, red},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.act();
        EXPECT_EQ(button.IsInteractive(), s.interactive);
        EXPECT_EQ(becameActive, s.becameActive);
        EXPECT_EQ(TextColor(*ViewOf(button).Items()[0]), s.text);
    }
    EXPECT_EQ(Bills().Amount(), 0u) << "150 less the price of 50, less 100";
}

// The 10 Bills arrive while the object is inactive and cover the price of 5, but the button stays
// off until it is enabled and checks the balance again.
TEST_F(PriceButtonTest, ADisabledPriceButtonStopsListeningAndCatchesUpWhenEnabled) {
    HyperCasualButtonPrice& button = MakeButton();
    button.SetPrice(Price{Currency(CurrencyId::Bills, 5)});
    EXPECT_FALSE(button.IsInteractive());
    button.GetGameObject().SetActive(false);
    Bills().Add(10);
    EXPECT_FALSE(button.IsInteractive());
    button.GetGameObject().SetActive(true);
    EXPECT_TRUE(button.IsInteractive());
}

// Without a price the balance has no say in the interactivity, and a press leaves the scale at 1.
// Once an affordable price is set, the same press shrinks Base to 0.85.
TEST_F(PriceButtonTest, AButtonWithoutAPriceShowsItsTextAndNeverAnimatesAPress) {
    HyperCasualButtonPrice& button = MakeButton();
    button.SetText("MAX");
    EXPECT_EQ(ShownBy(ViewOf(button)), (std::vector<Shown>{{false, nullptr, "MAX"}}));
    EXPECT_FALSE(button.IsPriceSet());
    Bills().Add(1000);
    EXPECT_TRUE(button.IsInteractive()) << "no price: the interactivity is the designers'";
    Press(button);
    Seconds(0.3f);
    EXPECT_EQ(button.BaseRect()->LocalScale().x, 1.0f) << "it cannot be bought, so it does not shrink";

    button.SetPrice(Price{Currency(CurrencyId::Bills, 10)});
    Press(button);
    Seconds(0.3f);
    EXPECT_NEAR(button.BaseRect()->LocalScale().x, 0.85f, 1e-4f);
}

// Covers a button that goes live before its services arrive: it stays off with a warning, then
// checks the balance and starts listening when injected.
TEST_F(PriceButtonTest, APriceButtonInjectedAfterItWasEnabledListensFromThenOnAndWithoutTheServiceStaysOff) {
    auto& button = *Load(std::string(R"({"objects": [{"name": "Buy", "transform": {"type": "RectTransform"},
        "components": [{"type": "HyperCasualButtonPrice", "priceView": 20}], "children": [)") + PriceViewObject + "]}]}")
                        .GetComponent<HyperCasualButtonPrice>();
    // Built like a scene object, which the injector reaches after it is live.
    auto& late = *engine::Instantiate(button);
    // The copy has not been given the currency service, so setting a price cannot be checked
    // against a balance and logs the warning expected below.
    late.SetPrice(Price{Currency(CurrencyId::Bills, 5)});
    EXPECT_FALSE(late.IsInteractive());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "has no currency service: it stays inactive"));

    // 10 Bills would cover the price of 5, so staying off here is due to the absent service and
    // not to the balance.
    Bills().Add(10);
    EXPECT_FALSE(late.IsInteractive());
    ServicesInjector::Inject(static_cast<IInjectable*>(&late), InjectionMethod::Class);
    EXPECT_TRUE(late.IsInteractive()) << "checked at the injection";
    Bills().Reduce(10);
    EXPECT_FALSE(late.IsInteractive()) << "and listening";
    // Injected a second time while the balance is 0. The counter is attached afterwards, so it
    // sees only the next change; a doubled subscription would check twice and count 2.
    ServicesInjector::Inject(static_cast<IInjectable*>(&late), InjectionMethod::Class);
    int becameActive = 0;
    late.OnBecameActive.Subscribe([&] { ++becameActive; });
    Bills().Add(10);
    EXPECT_EQ(becameActive, 1) << "a repeated injection leaves one subscription";
}
