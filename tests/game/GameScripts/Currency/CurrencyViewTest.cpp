/*
 * Steps a currency's view frame by frame and checks the number on its label, the end of each
 * count-up and the pop of its icon. The fixture loads the real currencies config and serves it
 * through `configs` before a test initialises the manager. A test then builds its views and
 * changes amounts, either through the manager or by calling the view itself. The expected values
 * assume sixty frames a second, and the step that a change takes in the call itself counts as the
 * first one.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Catalogue.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/GameScripts/Currency/CurrenciesConfig.h"
#include "game/GameScripts/Currency/CurrencyViewBehaviour.h"
#include "game/GameScripts/Currency/CurrencyViewLookup.h"
#include "GameScripts/Currency/CurrencyFixture.h"

class CurrencyViews : public CurrencyFixture {
protected:
    void SetUp() override {
        CurrencyFixture::SetUp();
        engine::Catalogue::SetManifest(engine::Manifest::Load(SPYCITY_CONTENT_DIR));
        // The wait makes the asynchronous load finish here, so the results can be read on the next
        // lines. A failed load ends SetUp at the assertion, and the test body is then not run.
        loaded = engine::Catalogue::LoadAssetsAsync<CurrenciesConfig>("configs");
        loaded.WaitForCompletion();
        ASSERT_EQ(loaded.Results().size(), 1u) << loaded.Error();
        currenciesConfig = loaded.Results()[0];
        configs->Serve(currenciesConfig);
    }

    // A view of the currency with its label and icon, as the HUD holds them.
    CurrencyViewBehaviour& MakeView(CurrencyId id) {
        // The numbers 2 and 3 in "textField" and "icon" refer to the components with those ids in
        // the two children. An AnimationTime of 0.5 is 30 frames, the base of the step counts in
        // the tests.
        return LoadComponent<CurrencyViewBehaviour>(R"({"objects": [{"name": "View", "transform": {"type": "RectTransform"},
            "components": [{"type": "CurrencyViewBehaviour", "textField": 2, "icon": 3, "currencyId": )" +
                                                    std::to_string(static_cast<int>(id)) + R"(, "AnimationTime": 0.5}],
            "children": [{"name": "Text", "transform": {"type": "RectTransform"}, "components": [{"type": "TextLabel", "id": 2}]},
                         {"name": "Icon", "transform": {"type": "RectTransform"}, "components": [{"type": "Image", "id": 3}]}]}]})");
    }
    // Parses the label back into a number. A label that doesn't start with digits makes stoull
    // throw, which fails the test.
    static std::uint64_t Shown(const CurrencyView& view) { return std::stoull(view.TextField()->Text()); }

    engine::AssetHandle<CurrenciesConfig> loaded;
    CurrenciesConfig* currenciesConfig = nullptr;
};

TEST_F(CurrencyViews, AViewShowsItsCurrencyAtOnceAndCountsUpToEachChangeWhileTheWorldIsPaused) {
    Record().GemsAmount = 100;
    manager->Initialize();
    CurrencyViewBehaviour& view = MakeView(CurrencyId::Gems);
    ASSERT_TRUE(view.IsInitialized());
    EXPECT_EQ(view.Currency(), &manager->GetCurrency(CurrencyId::Gems));
    EXPECT_EQ(view.Icon()->GetSprite(), currenciesConfig->GetConfig(CurrencyId::Gems).Icon.Get());
    ASSERT_NE(view.Icon()->GetSprite(), nullptr);
    EXPECT_EQ(view.TextField()->Text(), "100");

    Frames(1);
    engine::Time::SetTimeScale(0);
    manager->GetCurrency(CurrencyId::Gems).Add(100);
    // 100 + 100/30 is 103.33, and the label drops the fraction. Fourteen more frames make fifteen
    // steps of thirty, hence 150 below.
    EXPECT_EQ(Shown(view), 103u) << "the first step is taken at once: a thirtieth of the way";
    EXPECT_EQ(view.CurrentAmount(), 200u);
    Frames(14);
    EXPECT_NEAR(static_cast<double>(Shown(view)), 150.0, 1.0);

    // A change during the count-up counts on from where the interrupted one was going.
    manager->GetCurrency(CurrencyId::Gems).Reduce(20);
    // The new count runs from 200, the old target, and not from the 150 on the label: 200 - 20/30
    // is 199.33, shown as 199.
    EXPECT_EQ(Shown(view), 199u);
    Frames(29);
    // The thirtieth step already shows the final value, but the count-up is over only one frame
    // later.
    EXPECT_TRUE(view.IsCountingUp());
    EXPECT_EQ(Shown(view), 180u);
    Frames(1);
    EXPECT_FALSE(view.IsCountingUp());
    EXPECT_EQ(view.TextField()->Text(), "180");
}

TEST_F(CurrencyViews, AViewWhoseLabelIsNotShownTakesTheAmountAtOnceAndADisabledOneHearsNothing) {
    Record().BillsAmount = 5;
    manager->Initialize();
    CurrencyViewBehaviour& view = MakeView(CurrencyId::Bills);
    Currency& bills = manager->GetCurrency(CurrencyId::Bills);
    view.TextField()->GetGameObject().SetActive(false);
    bills.Add(2000);
    EXPECT_EQ(view.TextField()->Text(), "2005");
    EXPECT_FALSE(view.IsCountingUp());

    view.TextField()->GetGameObject().SetActive(true);
    view.SetEnabled(false);
    bills.Add(1);
    EXPECT_EQ(view.TextField()->Text(), "2005");
    view.SetEnabled(true);
    // The 1 added while the view was disabled was not missed for good: enabling reads the amount
    // afresh, 2005 + 1.
    EXPECT_EQ(view.TextField()->Text(), "2006") << "enabling shows the amount without a count-up";
    EXPECT_FALSE(view.IsCountingUp());
}

TEST_F(CurrencyViews, ACountUpEndsOnItsValueAndCallsBackOnceWhateverItsDuration) {
    manager->Initialize();
    CurrencyViewBehaviour& view = MakeView(CurrencyId::Intel);
    view.AnimationTime = 0.49f;
    Frames(1);
    struct Case {
        float duration;
        int framesToEnd;  // after the call, whose frame took the first step
    };
    // A negative duration is the view's own; a duration of 0 shows the value in its first step.
    for (const Case c : {Case{0.0f, 1}, Case{-1.0f, 30}, Case{0.29f, 18}}) {
        view.SetText(0);
        int completed = 0;
        view.SetText(60, c.duration, [&] { ++completed; });
        if (c.duration == 0) {
            EXPECT_EQ(Shown(view), 60u);
        }
        // The callback comes one frame after the last step. The view's own 0.49 s is 29.4 frames,
        // so 30 steps: one in the call, 29 in frames, then the callback in the 30th frame.
        // Likewise 0.29 s is 17.4 frames and ends in the 18th.
        Frames(c.framesToEnd - 1);
        EXPECT_EQ(completed, 0) << c.duration;
        Frames(1);
        EXPECT_EQ(completed, 1) << c.duration;
        EXPECT_EQ(Shown(view), 60u) << c.duration;
    }

    int completed = 0;
    view.SetText(0, 1.0f, [&] { ++completed; });
    Frames(3);
    view.StopTextAnimation();
    const std::string stopped = view.TextField()->Text();
    // Sixty frames would be enough for the whole one-second count to finish and call back, so an
    // unchanged label shows that the stop held.
    Frames(60);
    EXPECT_EQ(view.TextField()->Text(), stopped);
    EXPECT_EQ(completed, 0) << "a stopped count-up does not call back";
}

TEST_F(CurrencyViews, AClaimedRewardPopsTheStoodInViewOfItsCurrencyOnlyWhileItIsShown) {
    manager->Initialize();
    CurrencyViewBehaviour& bills = MakeView(CurrencyId::Bills);
    CurrencyViewBehaviour& gems = MakeView(CurrencyId::Gems);
    CurrencyViewLookup::Set([&](CurrencyId id) -> CurrencyView* {
        if (id == CurrencyId::Bills) return &bills;
        if (id == CurrencyId::Gems) return &gems;
        return nullptr;
    });
    // The lookup still returns the gems view, so it is the inactive object that keeps the pop
    // away, not a missing view.
    gems.GetGameObject().SetActive(false);
    manager->ClaimReward(Price{{CurrencyId::Bills, 10}, {CurrencyId::Gems, 10}, {CurrencyId::Experience, 10}}, {0, 0, 0});
    Frames(4);
    EXPECT_GT(bills.Icon()->GetTransform().LocalScale().x, 1.1f);
    EXPECT_EQ(gems.Icon()->GetTransform().LocalScale().x, 1.0f);
    Frames(12);
    EXPECT_EQ(bills.Icon()->GetTransform().LocalScale().x, 1.0f);
    EXPECT_EQ(manager->GetCurrency(CurrencyId::Experience).Amount(), 10u) << "a currency without a view is paid all the same";
}
