/*
 * Checks the indicators that the provider attaches to the spy, using the content's configs and
 * templates but a bare spy held by a test factory. The fixture registers the assets, the configs
 * and the factory before the provider, and loads the configs before anything reads them. The tests
 * get most indicators through Attach, which waits for the clone, and watch the catalogue's
 * reference count of a kind's template to see when it is held and when it is let go.
 */
#include <map>
#include <string>
#include <vector>

#include "GameScripts/Services/TestGameFactory.h"
#include "UI/UIFixture.h"
#include "engine/assets/Catalogue.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/GameScripts/Characters/Core/Spy.h"
#include "game/GameScripts/Indicators/Indicator.h"
#include "game/GameScripts/Indicators/IndicatorsConfig.h"
#include "game/GameScripts/Infrastructure/Reporting/RunSummary.h"
#include "game/GameScripts/Services/AssetsProvider/AssetsProvider.h"
#include "game/GameScripts/Services/ConfigsProvider/ConfigsProvider.h"
#include "game/GameScripts/Services/GameFactory/IGameFactory.h"
#include "game/GameScripts/Services/IndicatorsProvider/IndicatorsProvider.h"
#include "game/GameScripts/UI/Common/CanvasGroupFader.h"

class IndicatorsTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        engine::Catalogue::SetManifest(engine::Manifest::Load(SPYCITY_CONTENT_DIR));
        assets = locator->RegisterService<IAssetsProvider>(std::make_unique<AssetsProvider>());
        auto* configs = locator->RegisterService<IConfigsProvider>(std::make_unique<ConfigsProvider>());
        // Injection comes before LoadConfigsNow, so that the service has its dependencies when it
        // loads. The guids at the end of the set-up are read from the configs loaded here.
        ServicesInjector::Inject(static_cast<IInjectable*>(configs), InjectionMethod::ClassHierarchy);
        configs->LoadConfigsNow();
        factory = locator->RegisterService<IGameFactory>(std::make_unique<TestGameFactory>());
        // A bare spy, without the modules its start-up asks for; what it logs about them is not the indicators'.
        factory->spy = engine::GameObject::Create("Spy")->AddComponent<Spy>();
        // Taken after the bare spy is added, so that a test can compare its final error count with
        // this one and not with 0.
        setUpErrors = log.Count(engine::LogLevel::Error);
        provider = locator->RegisterService<IIndicatorsProvider>(std::make_unique<IndicatorsProvider>());
        ServicesInjector::Inject(static_cast<IInjectable*>(provider), InjectionMethod::ClassHierarchy);
        // Only the two kinds whose references the tests count are listed; References reads the map
        // with at(), which throws for any other kind.
        guids = {{IndicatorId::Quest, Guid(IndicatorId::Quest)}, {IndicatorId::ToQuest, Guid(IndicatorId::ToQuest)}};
    }
    std::string Guid(IndicatorId id) const {
        return ResolveService<IConfigsProvider>()->GetConfig<IndicatorsConfig>()->GetConfig(id).Template.AssetGUID;
    }
    // The callback writes to a local, so the frames pass here, before the return. When it has not
    // run by then the answer is null, which the tests assert on.
    Indicator* Attach(IndicatorId id) {
        Indicator* attached = nullptr;
        provider->AttachIndicatorToPlayer<Indicator>(id, [&attached](Indicator* i) { attached = i; });
        Frames(3);
        return attached;
    }
    int References(IndicatorId id) const { return engine::Catalogue::ReferenceCount(guids.at(id)); }

    // The locator is handed the services as unique_ptrs, so these are plain pointers that the
    // fixture must not delete.
    IAssetsProvider* assets = nullptr;
    TestGameFactory* factory = nullptr;
    IndicatorsProvider* provider = nullptr;
    std::map<IndicatorId, std::string> guids;
    int setUpErrors = 0;
};

TEST_F(IndicatorsTest, AnIndicatorPointsAcrossTheGroundAndShowsTheMetresToTheTargetsEdge) {
    Indicator* indicator = Attach(IndicatorId::Quest);
    ASSERT_NE(indicator, nullptr);
    EXPECT_EQ(indicator->Id, IndicatorId::Quest);
    EXPECT_EQ(indicator->GetTransform().Parent(), &factory->spy->GetTransform()) << "it rides on the spy";
    auto* target = engine::GameObject::Create("Target");
    indicator->SetTarget(&target->GetTransform());
    indicator->SetTargetRadius(2);
    auto* text = indicator->GetComponentInChildren<engine::TextLabel>();
    CanvasGroupFader* icons = indicator->Icons();
    ASSERT_NE(icons, nullptr);

    struct Case {
        engine::Vector3 at;
        const char* shows;
        bool iconsShown;
    };
    // The text is the flat distance less the radius of 2, rounded and not below 0: 10.4 - 2 = 8.4
    // gives 8m, 20.6 - 2 = 18.6 gives 19m, and (1.2, 0.4) lies about 1.26 away, inside the radius,
    // which gives 0m.
    const Case cases[] = {
        {{10.4f, 5, 0}, "8m", true},   // the height does not count
        {{0, 0, -20.6f}, "19m", true},  // whole metres, rounded
        {{1.2f, 0, 0.4f}, "0m", false},  // inside the radius: the icons reached it
        {{0, 0, 30}, "28m", true},      // and show again when it is far
    };
    // The rows share one indicator and build on each other: the last one proves that the icons
    // return only because the row before it has hidden them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        target->GetTransform().SetPosition(c.at);
        Frames(30);
        EXPECT_EQ(text->Text(), c.shows);
        EXPECT_EQ(icons->IsShown(), c.iconsShown);
        const engine::Vector3 forward = indicator->GetTransform().Forward();
        // The target's own position serves as the direction to it, which holds while the spy
        // stands at the origin. A dot product above 0.999 allows the turn to be off by about 2.5
        // degrees.
        engine::Vector3 flat(c.at.x, 0, c.at.z);
        EXPECT_NEAR(forward.y, 0, 1e-4f) << "it turns on the ground only";
        EXPECT_GT(engine::Vector3::Dot(forward, flat.Normalized()), 0.999f) << "and looks at the target";
    }

    indicator->SetTarget(nullptr);
    EXPECT_FALSE(icons->IsShown()) << "no target hides the icons at once";
    indicator->SetColor(engine::Color(1, 0, 0, 1));
    for (engine::Image* image : indicator->GetComponentsInChildren<engine::Image>(true))
        EXPECT_EQ(image->GetColor(), engine::Color(1, 0, 0, 1));
    indicator->TryStartAttractAnimation();
    EXPECT_TRUE(indicator->IsAttractAnimationPlaying());
    indicator->TryStopAttractAnimation();
    EXPECT_FALSE(indicator->IsAttractAnimationPlaying());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), setUpErrors);
}

TEST_F(IndicatorsTest, AKindsTemplateIsReleasedWhenItsLastIndicatorGoesAndRemovingTwiceDoesNothing) {
    Indicator* first = Attach(IndicatorId::Quest);
    Indicator* second = Attach(IndicatorId::Quest);
    Indicator* other = Attach(IndicatorId::ToQuest);
    ASSERT_TRUE(first && second && other);
    EXPECT_EQ(provider->Indicators().size(), 3u);
    EXPECT_EQ(RunSummary::Collect()["indicators"], (nlohmann::json{{"Quest", 2}, {"ToQuest", 1}}));
    // Two Quest indicators are attached, yet the count is 1: the reference belongs to the kind and
    // not to each clone.
    EXPECT_EQ(References(IndicatorId::Quest), 1);

    provider->DestroyAndRemoveIndicatorFromPlayer(first);
    EXPECT_EQ(References(IndicatorId::Quest), 1) << "one of two gone";
    // This repeat comes before a frame has passed, the next one after it, and then null is tried.
    // The size of 2 below shows that none of these calls took another indicator off the list.
    provider->DestroyAndRemoveIndicatorFromPlayer(first);
    Frames(1);
    provider->DestroyAndRemoveIndicatorFromPlayer(first);  // destroyed by now
    provider->DestroyAndRemoveIndicatorFromPlayer(nullptr);
    EXPECT_EQ(provider->Indicators().size(), 2u);

    provider->DestroyAndRemoveIndicatorFromPlayer(second);
    EXPECT_EQ(References(IndicatorId::Quest), 0) << "the last of its kind";
    EXPECT_EQ(References(IndicatorId::ToQuest), 1) << "another kind's template stays";

    // A clone under way keeps its kind's template while the last held one goes.
    Indicator* late = nullptr;
    provider->AttachIndicatorToPlayer<Indicator>(IndicatorId::ToQuest, [&late](Indicator* i) { late = i; });
    // Called before any frame passes, so the clone asked for above is still pending and the
    // provider holds no finished ToQuest indicator after this removal.
    provider->DestroyAndRemoveIndicatorFromPlayer(other);
    EXPECT_EQ(References(IndicatorId::ToQuest), 1);
    Frames(3);
    ASSERT_NE(late, nullptr);
    provider->Clear();
    // The search below looks for the objects themselves, so it waits a frame for their destruction
    // to take effect.
    Frames(1);
    EXPECT_TRUE(provider->Indicators().empty());
    EXPECT_TRUE(engine::GameObject::FindObjectsOfType<Indicator>(true).empty());
    EXPECT_EQ(References(IndicatorId::ToQuest), 1) << "Clear releases nothing";
    // The missing entry makes the call itself throw, so the null callback is never needed.
    EXPECT_THROW(provider->AttachIndicatorToPlayer<Indicator>(IndicatorId::Home, nullptr), engine::KeyNotFoundException)
        << "the home indicator has no entry: it is part of the spy";
}
