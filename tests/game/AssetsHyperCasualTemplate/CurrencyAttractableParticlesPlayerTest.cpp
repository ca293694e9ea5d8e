/*
 * Checks that the player gives each currency its own particle system, with that currency's icon
 * and target. In its first frame it makes the systems from an inactive template. The test sets up
 * every mix of view and config entry: a currency with a view flies to the view's icon, one without
 * flies to the template's attractor, and one without a config entry keeps the template's sprite.
 * The views and their lookup are put in place before that first frame.
 */
#include <map>
#include <string>
#include <vector>

#include "HyperCasualFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/AssetsHyperCasualTemplate/AttractableParticlesUI/Scripts/AttractableParticleUI.h"
#include "game/AssetsHyperCasualTemplate/AttractableParticlesUI/Scripts/AttractableParticlesSystemUI.h"
#include "game/AssetsHyperCasualTemplate/AttractableParticlesUI/Scripts/CurrencyAttractableParticlesPlayer.h"
#include "game/GameScripts/Currency/CurrenciesConfig.h"
#include "game/GameScripts/Currency/CurrencyView.h"
#include "game/GameScripts/Currency/CurrencyViewLookup.h"

namespace {

// The player with an inactive system template (its attractor 200 below the top centre) and the particle
// template beside it, whose image has no sprite.
constexpr const char* PlayerDocument = R"({"objects": [{"name": "Player",
    "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
    "components": [{"type": "CurrencyAttractableParticlesPlayer", "attractableParticlesSystemTemplate": 1}],
    "children": [
      {"name": "System", "active": false,
       "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
       "components": [{"type": "AttractableParticlesSystemUI", "id": 1, "attractor": 3, "particleTemplate": 4,
                       "container": 2, "poolSize": 64, "splashRadius": 150}],
       "children": [
         {"name": "container", "transform": {"type": "RectTransform", "id": 2, "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
         {"name": "Attractor", "transform": {"type": "RectTransform", "id": 3, "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "anchoredPosition": [0, -200]}}]},
      {"name": "Particle", "active": false, "transform": {"type": "RectTransform", "sizeDelta": [64, 64]},
       "components": [{"type": "Image"}, {"type": "AttractableParticleUI", "id": 4}]}]}]})";

// A view whose icon stands at the canvas point.
std::string ViewDocument(engine::Vector2 point) {
    // The numbers tie the parts together: "icon": 2 refers to the Image with id 2 on the child.
    // std::to_string writes -300 as -300.000000, which JSON accepts as a number.
    return R"({"objects": [{"name": "View", "transform": {"type": "RectTransform"},
        "components": [{"type": "CurrencyView", "icon": 2}],
        "children": [{"name": "Icon", "transform": {"type": "RectTransform", "sizeDelta": [80, 80], "anchoredPosition": [)" +
           std::to_string(point.x) + ", " + std::to_string(point.y) + R"(]},
                      "components": [{"type": "Image", "id": 2}]}]}]})";
}

}  // namespace

class CurrencyAttractableParticlesPlayerTest : public HyperCasualFixture {
protected:
    // The lookup is static and outlives the test, while the function set in it refers to the
    // test's local map. It is emptied first, so the base's teardown can't call into a map that is
    // gone.
    void TearDown() override {
        CurrencyViewLookup::Set({});
        HyperCasualFixture::TearDown();
    }
    // Placed on the root's canvas before its first frame, which builds the systems.
    CurrencyAttractableParticlesPlayer& MakePlayer() {
        auto& player = LoadComponent<CurrencyAttractableParticlesPlayer>(PlayerDocument);
        player.GetTransform().SetParent(&Root().Canvas()->GetTransform(), false);
        Frames(1);
        return player;
    }
    // Runs no frame itself: views made before the player get theirs in MakePlayer.
    CurrencyView& MakeView(engine::Vector2 point) {
        auto& view = LoadComponent<CurrencyView>(ViewDocument(point));
        view.GetTransform().SetParent(&Root().Canvas()->GetTransform(), false);
        return view;
    }
    static engine::Vector2 Position(const AttractableParticleUI& p) {
        return p.GetGameObject().GetComponent<engine::RectTransform>()->AnchoredPosition();
    }
};

TEST_F(CurrencyAttractableParticlesPlayerTest, EachCurrencyFliesItsIconIntoItsViewOrTheTemplatesPointWithoutOne) {
    // Two points far apart, and on either side of the centre, so that a flight into the wrong view
    // can't pass.
    const engine::Vector2 billsPoint(-300, 700);
    const engine::Vector2 gemsPoint(350, 650);
    std::map<CurrencyId, CurrencyView*> views{{CurrencyId::Bills, &MakeView(billsPoint)},
                                              {CurrencyId::Gems, &MakeView(gemsPoint)}};
    // Asking with contains first keeps operator[] from adding an entry for a currency without a
    // view. The map is held by reference and must stay alive while the lookup is set.
    CurrencyViewLookup::Set([&](CurrencyId id) { return views.contains(id) ? views[id] : nullptr; });
    CurrencyAttractableParticlesPlayer& player = MakePlayer();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << "the config has no entry for Experience";
    // Forgets the expected error, so the check at the end counts only what the flights log.
    log.Clear();

    const engine::Vector2 top = CanvasPoint(player.GetTransform().Find("System")->Find("Attractor")->Position());
    engine::Sprite* templateSprite = player.GetTransform().Find("Particle")->GetGameObject().GetComponent<engine::Image>()->GetSprite();
    auto* currencies = locator->GetService<IConfigsProvider>()->GetConfig<CurrenciesConfig>();
    engine::Sprite* bills = currencies->GetConfig(CurrencyId::Bills).Icon.Get();
    engine::Sprite* intel = currencies->GetConfig(CurrencyId::Intel).Icon.Get();
    // The icon checks below mean something only if these sprites exist and differ; otherwise a
    // system with the wrong icon would pass.
    ASSERT_TRUE(bills && intel && bills != intel && bills != templateSprite);
    struct Case {
        CurrencyId id;
        engine::Vector2 target;
        engine::Sprite* icon;
    };
    // Scaled time stands still for all the flights, so they must run on unscaled time. It is set
    // back to 1 after the loop.
    engine::Time::SetTimeScale(0);
    // Bills and Gems have views, Intel and Experience don't. Gems shows the same sprite as Bills,
    // so only the target tells those two apart. Experience has neither a view nor a config entry
    // and falls back on the template for both.
    for (Case c : {Case{CurrencyId::Bills, billsPoint, bills}, Case{CurrencyId::Intel, top, intel},
                   Case{CurrencyId::Gems, gemsPoint, bills}, Case{CurrencyId::Experience, top, templateSprite}}) {
        SCOPED_TRACE(ToString(c.id));
        AttractableParticlesSystemUI& system = player.GetAttractableParticlesSystem(c.id);
        EXPECT_TRUE(system.GetTransform().IsChildOf(player.GetTransform()));
        EXPECT_TRUE(system.UseVibrations());
        EXPECT_EQ(system.PooledCount(), 64);
        // The count grows over the rounds, so each round compares with its own start.
        const std::size_t haptics = HapticsPlayed();
        int calls = 0;
        system.Play(engine::Vector3(0, 0, 10), 10, [&] { ++calls; });
        const std::vector<engine::Ref<AttractableParticleUI>> flying = system.ActiveParticles();
        ASSERT_EQ(flying.size(), 10u);
        // Stops at the callback, or after 90 frames if none comes, which the check below then
        // reports.
        for (int frame = 0; frame < 90 && calls == 0; ++frame) Frames(1);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(HapticsPlayed(), haptics + 1);
        // The icons are back in the pool by now but keep their sprite and last place. Those with a
        // factor below 1 stop short, so only the others are checked for arrival.
        for (const auto& p : flying) {
            EXPECT_EQ(p->Image()->GetSprite(), c.icon);
            if (p->Randomization() >= 1) {
                EXPECT_LT((Position(*p) - c.target).Magnitude(), 0.5f);
            }
        }
        Frames(30);  // past the haptics' cool-down
    }
    engine::Time::SetTimeScale(1);

    // The template stays as it was: inactive, with no icons of its own.
    const engine::Transform& templateObject = *player.GetTransform().Find("System");
    EXPECT_FALSE(templateObject.GetGameObject().ActiveSelf());
    EXPECT_EQ(templateObject.Find("container")->ChildCount(), 0);
    // The system template and the particle template, and one system for each of the four
    // currencies.
    EXPECT_EQ(player.GetTransform().ChildCount(), 2 + 4);
    // The getter returns a reference and so has no null to give: an id without a system makes it
    // throw.
    EXPECT_THROW(player.GetAttractableParticlesSystem(static_cast<CurrencyId>(4)), engine::KeyNotFoundException);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// Loading the document alone builds nothing, so asking too early throws for a known currency too.
// One frame is enough to build the systems, here even without a canvas set as parent.
TEST_F(CurrencyAttractableParticlesPlayerTest, BeforeItsFirstFrameNoCurrencyHasASystem) {
    auto& player = LoadComponent<CurrencyAttractableParticlesPlayer>(PlayerDocument);
    EXPECT_THROW(player.GetAttractableParticlesSystem(CurrencyId::Bills), engine::KeyNotFoundException);
    Frames(1);
    EXPECT_NO_THROW(player.GetAttractableParticlesSystem(CurrencyId::Bills));
}
