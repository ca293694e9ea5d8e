/*
 * Tests how assets are loaded, kept, released and cloned, and how configs are served by class, on
 * a small set of test content. The fixture registers the two providers and a probe service in a
 * locator of its own, then injects the configs provider. Requests are answered through callbacks
 * or tasks, mostly after one frame, while the catalogue's reference counts and failure switches
 * show what the provider asked for and what it kept. The injected probe records whether its
 * service arrived before Awake.
 */
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/assets/Catalogue.h"
#include "engine/data/TypeRegistry.h"
#include "game/GameScripts/Configs/Config.h"
#include "game/GameScripts/Configs/IConfig.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"
#include "game/GameScripts/Infrastructure/Services/ServicesInjector.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Services/AssetsProvider/AssetsProvider.h"
#include "game/GameScripts/Services/ConfigsProvider/ConfigsProvider.h"

namespace {

struct SpeedConfig : engine::DataAsset, IConfig {
    int speed = 0;
    void VisitFields(engine::FieldVisitor& v) override { engine::Field(v, "speed", speed); }
};

struct EntryAsset : engine::DataAsset {
    std::string name;
    void VisitFields(engine::FieldVisitor& v) override { engine::Field(v, "name", name); }
};

struct ProbeService : IService {
    bool fail = false;
};

// Global because Awake runs on a clone before the test holds a pointer to it. The fixture resets
// both counters for each test.
int awakeWithService = 0;
int awakeWithout = 0;

struct InjectedProbe : engine::Behaviour, IInjectable {
    ProbeService* service = nullptr;
    // Raises one of the two counters, depending on whether Construct has already run on this
    // object.
    void Awake() override { ++(service ? awakeWithService : awakeWithout); }

private:
    INJECTION_ACCESS
    void Construct(ProbeService* s) {
        // Thrown before the assignment, so a probe whose construction failed is left without a
        // service.
        if (s->fail) throw engine::InvalidOperationException("construct failed");
        service = s;
    }
};

}  // namespace

ENGINE_REGISTER_TYPE(SpeedConfig, "SpeedConfig", "")
ENGINE_REGISTER_TYPE(EntryAsset, "EntryAsset", "")
ENGINE_REGISTER_TYPE(InjectedProbe, "InjectedProbe", "Behaviour")
REGISTER_INJECTION(InjectedProbe, void)

class AssetsAndConfigs : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        awakeWithService = awakeWithout = 0;
        engine::Catalogue::SetManifest(engine::Manifest::Load(SPYCITY_TEST_DATA_DIR "/game-content"));
        locator = engine::GameObject::Create("locator")->AddComponent<ServicesLocator>();
        // No bootstrapper runs in these tests, so the fixture makes this locator the current
        // instance itself.
        locator->BecomeInstance();
        assets = locator->RegisterService<IAssetsProvider>(std::make_unique<AssetsProvider>());
        configs = locator->RegisterService<IConfigsProvider>(std::make_unique<ConfigsProvider>());
        // Passed by address, unlike the two providers: the probe is a member of the fixture, so a
        // test can switch its fail flag at any time.
        locator->RegisterService<ProbeService>(&probe);
        // Comes after the registrations, so the services are already in the locator when the
        // configs provider is injected.
        ServicesInjector::Inject(static_cast<IInjectable*>(configs), InjectionMethod::ClassHierarchy);
    }

    ServicesLocator* locator = nullptr;
    AssetsProvider* assets = nullptr;
    ConfigsProvider* configs = nullptr;
    ProbeService probe;
};

TEST_F(AssetsAndConfigs, LoadsJoinAndALoadedReferenceAnswersWithinTheCall) {
    std::vector<std::string> order;
    assets->Load<SpeedConfig>(AssetRef("speed"), std::function<void(SpeedConfig*)>([&](SpeedConfig* c) {
                                  order.push_back("first " + std::to_string(c ? c->speed : -1));
                              }));
    assets->Load<SpeedConfig>(AssetRef("speed"),
                              std::function<void(SpeedConfig*)>([&](SpeedConfig* c) { order.push_back(c ? "second" : "?"); }));
    // Asked before any frame has run, while both requests still wait; the refusal must not cancel
    // them, as both callbacks arrive below.
    EXPECT_FALSE(assets->Release(AssetRef("speed"))) << "a load in flight is not released";
    EXPECT_EQ(engine::Catalogue::ReferenceCount("speed"), 0);
    Frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"first 4", "second"}));
    EXPECT_EQ(engine::Catalogue::ReferenceCount("speed"), 1) << "two requests, one catalogue load";

    bool within = false;
    assets->Load<SpeedConfig>(AssetRef("speed"), std::function<void(SpeedConfig*)>([&](SpeedConfig*) { within = true; }));
    // No frame runs between the request and this check, so the callback must have been called
    // inside Load.
    EXPECT_TRUE(within);
    // A single release brings the count from 1 to 0 although the asset was requested three times:
    // the provider holds one catalogue reference on behalf of all its callers.
    EXPECT_TRUE(assets->Release(AssetRef("speed")));
    EXPECT_EQ(engine::Catalogue::ReferenceCount("speed"), 0);
}

TEST_F(AssetsAndConfigs, AFailedLoadIsRememberedUntilReleased) {
    engine::Catalogue::SetFailure("speed", true);
    int nulls = 0;
    auto count = std::function<void(SpeedConfig*)>([&](SpeedConfig* c) { nulls += c == nullptr; });
    assets->Load<SpeedConfig>(AssetRef("speed"), count);
    Frames(1);
    // Switched off before the second request, so a new catalogue load would now succeed. That
    // nulls reaches 2 without another frame shows that the answer is the remembered failure.
    engine::Catalogue::SetFailure("speed", false);
    assets->Load<SpeedConfig>(AssetRef("speed"), count);
    EXPECT_EQ(nulls, 2) << "the cached failure answers at once";
    EXPECT_TRUE(assets->Release(AssetRef("speed")));
    assets->Load<SpeedConfig>(AssetRef("speed"), count);
    Frames(1);
    // After the release the asset is loaded again and the callback receives a real config, which
    // adds nothing to the count.
    EXPECT_EQ(nulls, 2);
}

TEST_F(AssetsAndConfigs, TheTaskOfALoadGivesAnEmptyResultWhereTheLoadFailedButAFailedTemplateFailsTheClone) {
    struct Case {
        const char* guid;
        bool fails;
        const char* loaded;  // what the task of Load<SpeedConfig> gives
    };
    const Case cases[] = {
        {"speed", false, "4"},
        {"speed", true, "none"},
        {"entry", false, "none"},  // loaded, but not a SpeedConfig
        {"no-such-guid", false, "none"},
    };
    // Keeps the four outcomes apart: still pending, failed, done but empty, and done with a value.
    // A load that failed has to read "none" here, not "failed".
    auto text = [](const engine::Task<SpeedConfig*>& t) -> std::string {
        if (!t.IsDone()) return "pending";
        if (t.IsFailed()) return "failed: " + t.Error();
        return t.Result() ? std::to_string(t.Result()->speed) : "none";
    };
    for (const Case& c : cases) {
        engine::Catalogue::SetFailure(c.guid, c.fails);
        auto first = assets->Load<SpeedConfig>(AssetRef(c.guid));
        Frames(1);
        EXPECT_EQ(text(first), c.loaded) << c.guid << (c.fails ? " failing" : "");
        auto again = assets->Load<SpeedConfig>(AssetRef(c.guid));
        Frames(1);
        EXPECT_EQ(text(again), c.loaded) << c.guid << ": answered from what the provider keeps";
        // The first two rows use the same guid. Without this the second would be answered with the
        // config kept from the first and never meet the failure.
        assets->ReleaseAll();
        engine::Catalogue::SetFailure(c.guid, false);
    }

    engine::Catalogue::SetFailure("probe", true);
    auto clone = assets->InstantiateAsync<InjectedProbe>(AssetRef("probe"), InjectionMethod::ObjectHierarchy);
    Frames(1);
    ASSERT_TRUE(clone.IsDone());
    EXPECT_TRUE(clone.IsFailed()) << "a template that failed to load yields no clone";
    EXPECT_NE(clone.Error().find("probe"), std::string::npos) << clone.Error();
}

TEST_F(AssetsAndConfigs, LoadConfigsNowKeepsConfigsByClassAndRejectsDuplicates) {
    configs->LoadConfigsNow();
    EXPECT_EQ(configs->GetConfig<SpeedConfig>()->speed, 4);
    EXPECT_EQ(configs->GetConfig<Config>()->Id, 7) << "the plain config with a number for its id";
    EXPECT_THROW(configs->GetConfig<EntryAsset>(), engine::KeyNotFoundException) << "not a config: not served";
    // A valid config class that no test asset can have, as it exists only inside this test; asking
    // for it has to raise and not return null.
    struct Unloaded : engine::DataAsset, IConfig {};
    EXPECT_THROW(configs->GetConfig<Unloaded>(), engine::KeyNotFoundException);

    EXPECT_EQ(assets->LoadSync<SpeedConfig>("doubled").size(), 2u);
    EXPECT_TRUE(assets->LoadSync<SpeedConfig>("no-label").empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Failed to load assets with label: no-label"));

    engine::Catalogue::SetManifest(engine::Manifest::Load(SPYCITY_TEST_DATA_DIR "/game-content-duplicates"));
    EXPECT_THROW(configs->LoadConfigsNow(), engine::DuplicateKeyException);
}

TEST_F(AssetsAndConfigs, ClonesReceiveTheirServicesBeforeTheirOwnStartUp) {
    InjectedProbe* clone = nullptr;
    assets->InstantiateAsync<InjectedProbe>(AssetRef("probe"),
                                            std::function<void(InjectedProbe*)>([&](InjectedProbe* p) { clone = p; }),
                                            InjectionMethod::ObjectHierarchy);
    Frames(1);
    ASSERT_NE(clone, nullptr);
    EXPECT_TRUE(clone->GetGameObject().ActiveSelf());
    EXPECT_EQ(awakeWithService, 1);
    // The template must not wake either: it has no service, so its Awake would be counted here.
    EXPECT_EQ(awakeWithout, 0);
}

TEST_F(AssetsAndConfigs, AFailedCloneIsDestroyedAndTheTemplateKeepsItsFlag) {
    struct Case {
        const char* guid;
        const char* templateName;
        bool constructFails;
        std::string reason;
    };
    const std::string type = engine::TypeNameOf<InjectedProbe>();
    // The two rows fail at different stages: the bare template has no component to inject, while
    // the probe template has one whose Construct throws.
    for (const Case& c : {Case{"bare", "Bare", false, "the clone has no component " + type},
                          Case{"probe", "Probe", true, "construct failed"}}) {
        probe.fail = c.constructFails;
        // Counted before the template is loaded. The template may add one object, so a clone left
        // behind would bring the count to before + 2 and fail the check at the end.
        std::size_t before = engine::World::Get().ObjectCount();
        bool called = false;
        // A non-null marker that is never dereferenced, so finding null afterwards proves that the
        // callback was handed null.
        InjectedProbe* got = reinterpret_cast<InjectedProbe*>(1);
        assets->InstantiateAsync<InjectedProbe>(AssetRef(c.guid), std::function<void(InjectedProbe*)>([&](InjectedProbe* p) {
                                                    called = true;
                                                    got = p;
                                                }),
                                                InjectionMethod::ObjectHierarchy);
        Frames(1);
        EXPECT_TRUE(called) << c.guid;
        EXPECT_EQ(got, nullptr);
        // The error names the template, the type asked for and the reason.
        const std::string says = "Cloning '" + std::string(c.templateName) + "' as " + type + " failed: " + c.reason;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, says)) << says;
        // A separate request, made only to look at the template; it is released again below so
        // that it leaves no extra reference.
        auto handle = engine::Catalogue::LoadAssetAsync<engine::GameObject>(c.guid);
        handle.WaitForCompletion();
        EXPECT_TRUE(handle.Result()->ActiveSelf()) << "the template gets its flag back";
        engine::Catalogue::Release(handle);
        // Only the template was added (it stays loaded in the provider).
        EXPECT_LE(engine::World::Get().ObjectCount(), before + 1);
    }
    // The last row left the flag set, and Construct would go on throwing for the clone made next.
    probe.fail = false;
    InjectedProbe* later = nullptr;
    assets->InstantiateAsync<InjectedProbe>(AssetRef("probe"), std::function<void(InjectedProbe*)>([&](InjectedProbe* p) { later = p; }),
                                            InjectionMethod::ObjectHierarchy);
    Frames(1);
    EXPECT_NE(later, nullptr) << "later clones of the template are not affected";
}
