/*
 * Tests the factory that clones particle effects from templates, the effects it hands out, and the
 * fireworks that move one particle system from burst to burst. The factory tests write a config,
 * initialise the factory and let frames pass for the clones to arrive before they read results.
 * The fireworks tests load their component from inline data and compare its position over time, in
 * the camera's viewport or around its start. Both rest on a fixture with a UI, whose frames are
 * stepped by hand.
 */
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameScripts/Services/OneConfigProvider.h"
#include "UI/UIFixture.h"
#include "engine/assets/Catalogue.h"
#include "engine/core/SceneManager.h"
#include "engine/data/DocumentLoader.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "game/GameScripts/Effects/EffectsConfig.h"
#include "game/GameScripts/Effects/Fireworks.h"
#include "game/GameScripts/Effects/ParticlesEffect.h"
#include "game/GameScripts/Services/AssetsProvider/AssetsProvider.h"
#include "game/GameScripts/Services/EffectsServices/EffectsFactory.h"

namespace {

// One row of the effects config: the effect, the catalogue key of its template, and whether
// Initialize clones it ahead of its first use.
struct Entry {
    EffectsId id;
    const char* templateGuid;
    bool prewarm;
};

}  // namespace

// An effects factory over the catalogue of tests/data/fx-content ("puff": an effect with a child system; "bare": a
// particle system without the effect) and an effects config made of the given entries.
class EffectsFactoryTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        engine::Catalogue::SetManifest(engine::Manifest::Load(SPYCITY_TEST_DATA_DIR "/fx-content"));
        locator->RegisterService<IAssetsProvider>(std::make_unique<AssetsProvider>());
        // The locator owns the provider; the plain pointer is kept so that Configure can swap the
        // config it serves.
        configs = locator->RegisterService<IConfigsProvider>(std::make_unique<OneConfigProvider>());
        factory = &LoadComponent<EffectsFactory>(
            R"({"objects": [{"name": "EffectsFactory", "components": [{"type": "EffectsFactory"}]}]})");
    }
    // Replaces the whole config, so entries from an earlier call are gone. The dictionary is
    // written as two parallel arrays in which the i-th key belongs to the i-th value: {Smoke,
    // "puff", true} adds the number of Smoke to the keys and {"Template": "puff", "Prewarm": true}
    // to the values.
    void Configure(const std::vector<Entry>& entries) {
        nlohmann::json keys = nlohmann::json::array(), values = nlohmann::json::array();
        for (const Entry& e : entries) {
            keys.push_back(static_cast<int>(e.id));
            values.push_back({{"Template", e.templateGuid}, {"Prewarm", e.prewarm}});
        }
        nlohmann::json document = {{"Configs", {{"keyData", keys}, {"valueData", values}}}};
        configs->config = engine::DocumentLoader::LoadDataAsset(document, "EffectsConfig.json", "EffectsConfig");
    }
    // Clones arrive over the frames after the request.
    void Settle() { Frames(6); }
    // The true makes the search include inactive objects, which is needed because clones are
    // parked inactive until they play.
    std::size_t Clones() const { return engine::GameObject::FindObjectsOfType<ParticlesEffect>(true).size(); }

    OneConfigProvider* configs = nullptr;
    EffectsFactory* factory = nullptr;
};

TEST_F(EffectsFactoryTest, ThePrewarmSkipsAFailingEntryByNameAndStillBecomesReady) {
    // Two good entries stand on either side of the failing ones, so the prewarm has to carry on
    // past a failure to reach HealBurst. The last entry is valid but not marked for prewarming and
    // must stay out of the cache.
    Configure({{EffectsId::Smoke, "puff", true},
               {EffectsId::FireworkBlueBlast, "no-such-template", true},
               {EffectsId::ConfettiBlast, "bare", true},
               {EffectsId::HealBurst, "puff-2", true},
               {EffectsId::Fireworks, "puff", false}});
    int ready = 0;
    factory->Initialize([&] { ++ready; });
    // Ready comes only when the clones have settled, and the callback is raised once for the whole
    // prewarm, not once per entry.
    EXPECT_FALSE(factory->IsReady());
    Settle();
    EXPECT_TRUE(factory->IsReady());
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(factory->CachedIds(), (std::vector<EffectsId>{EffectsId::Smoke, EffectsId::HealBurst}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "FireworkBlueBlast was not prewarmed"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ConfettiBlast was not prewarmed"));
    // Each of the two cached clones has its own particle system and one in its child, which makes
    // 4. A leftover clone of "bare" would make it 5.
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<engine::ParticleSystem>(true).size(), 4u)
        << "no clone is left behind by the template without an effect";

    engine::Transform* container = factory->EffectsContainer();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->GetGameObject().Name(), "Effects");
    EXPECT_EQ(container->GetGameObject().GetScene(), &engine::SceneManager::SurvivorsScene());
    for (EffectsId id : factory->CachedIds()) {
        // The result can be read without waiting because a cached effect gives a task that is
        // already done.
        ParticlesEffect* effect = factory->GetEffect(id).Result();
        EXPECT_EQ(effect->GetTransform().Parent(), container);
        EXPECT_EQ(effect->GetTransform().Position(), EffectsFactory::ParkingPoint);
        EXPECT_FALSE(effect->GetGameObject().ActiveSelf());
    }
}

TEST_F(EffectsFactoryTest, WithNothingToPrewarmItIsReadyAtOnce) {
    Configure({{EffectsId::Smoke, "puff", false}});
    int ready = 0;
    // No frame is run before the checks, so the callback has to come from within Initialize
    // itself.
    factory->Initialize([&] { ++ready; });
    EXPECT_TRUE(factory->IsReady());
    EXPECT_EQ(ready, 1);
}

TEST_F(EffectsFactoryTest, AnEffectIsClonedOnceRequestsWhileItClonesJoinAndLaterOnesAreDoneAtOnce) {
    Configure({{EffectsId::ConfettiBlast, "puff", false}});
    factory->Initialize(nullptr);
    auto first = factory->GetEffect(EffectsId::ConfettiBlast);
    // This request arrives while the first clone is still on its way. It must share that clone,
    // which the equal results and the single object in the scene confirm.
    auto second = factory->GetEffect(EffectsId::ConfettiBlast);
    EXPECT_FALSE(first.IsDone());
    Settle();
    ASSERT_TRUE(first.IsDone() && second.IsDone());
    ASSERT_FALSE(first.IsFailed() || second.IsFailed());
    EXPECT_NE(first.Result(), nullptr);
    EXPECT_EQ(first.Result(), second.Result());
    EXPECT_EQ(Clones(), 1u);
    auto third = factory->GetEffect(EffectsId::ConfettiBlast);
    ASSERT_TRUE(third.IsDone()) << "a cached effect can be read at once";
    EXPECT_EQ(third.Result(), first.Result());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(EffectsFactoryTest, AnIdTheConfigLacksOrAFailingCloneGivesAFailedTaskAndTheNextRequestTriesAgain) {
    Configure({{EffectsId::Smoke, "no-such-template", false}});
    factory->Initialize(nullptr);
    auto missing = factory->GetEffect(EffectsId::HealBurst);
    // An id that is not in the config fails without any frame passing, whereas a template that
    // can't be cloned fails only after the attempt, hence the Settle further down.
    ASSERT_TRUE(missing.IsDone());
    EXPECT_TRUE(missing.IsFailed());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "HealBurst has no template"));

    auto failing = factory->GetEffect(EffectsId::Smoke);
    Settle();
    EXPECT_TRUE(failing.IsFailed());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Smoke could not be cloned"));
    // The factory is not initialised again: it reads the new config at the next request, and the
    // earlier failure is not remembered as the answer for Smoke.
    Configure({{EffectsId::Smoke, "puff", false}});
    auto again = factory->GetEffect(EffectsId::Smoke);
    Settle();
    ASSERT_TRUE(again.IsDone());
    EXPECT_FALSE(again.IsFailed());
}

TEST_F(EffectsFactoryTest, AnEffectPlaysWhereItIsSentAndStopsWithItsChildren) {
    Configure({{EffectsId::Smoke, "puff", true}});
    factory->Initialize(nullptr);
    Settle();
    ParticlesEffect* smoke = factory->GetEffect(EffectsId::Smoke).Result();
    // The child system is watched next to the root one, since playing and stopping have to reach
    // both.
    engine::ParticleSystem* sparks = smoke->GetTransform().Find("Sparks")->GetGameObject().GetComponent<engine::ParticleSystem>();
    smoke->Play(engine::Vector3(1, 2, 3));
    EXPECT_TRUE(smoke->GetGameObject().ActiveSelf());
    EXPECT_EQ(smoke->GetTransform().Position(), engine::Vector3(1, 2, 3));
    EXPECT_TRUE(smoke->IsPlaying());
    Frames(2);
    EXPECT_EQ(smoke->System()->ParticleCount(), 12);
    EXPECT_EQ(sparks->ParticleCount(), 5);

    // Stop ends the emission but lets particles already in the air live on, so the effect still
    // counts as playing. StopNow removes those as well.
    smoke->Stop();
    EXPECT_TRUE(smoke->IsPlaying()) << "live particles finish";
    EXPECT_FALSE(sparks->IsEmitting());
    EXPECT_GT(sparks->ParticleCount(), 0);
    smoke->StopNow();
    EXPECT_FALSE(smoke->IsPlaying());
    EXPECT_EQ(sparks->ParticleCount(), 0);
    EXPECT_TRUE(smoke->GetGameObject().ActiveSelf()) << "a stopped effect stays where it played";
}

TEST_F(EffectsFactoryTest, QueuedPlaysHappenOnePerFrameInOrderAndAStopClearsTheQueue) {
    Configure({{EffectsId::Smoke, "puff", true}});
    factory->Initialize(nullptr);
    Settle();
    ParticlesEffect* smoke = factory->GetEffect(EffectsId::Smoke).Result();
    // The prewarmed clone is parked inactive, so the test activates it before queueing plays that
    // are worked off frame by frame.
    smoke->GetGameObject().SetActive(true);
    const std::vector<engine::Vector3> points{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    for (const auto& p : points) smoke->PlaySequence(p);
    // Each call moves the effect straight to its point, so it stands at the third one before any
    // queued play has happened. The frames then take it back to the first and through the list
    // again in order.
    EXPECT_EQ(smoke->GetTransform().Position(), points.back()) << "moved at once";
    for (const auto& p : points) {
        Frames(1);
        EXPECT_EQ(smoke->GetTransform().Position(), p);
    }
    EXPECT_EQ(smoke->Queued(), 0u);
    smoke->PlaySequence(points[0]);
    smoke->PlaySequence(points[1]);
    // No frame has run since the two calls, so both plays are still waiting when the stop drops
    // them.
    smoke->StopNow();
    EXPECT_EQ(smoke->Queued(), 0u);
}

TEST_F(EffectsFactoryTest, ADelayedPlayWaitsScaledTimeAndCanTakeAColourRangingToQuarterAlpha) {
    Configure({{EffectsId::HealBurst, "puff", true}});
    factory->Initialize(nullptr);
    Settle();
    ParticlesEffect* heal = factory->GetEffect(EffectsId::HealBurst).Result();
    heal->Play(engine::Vector3(0, 1, 0), engine::Color(1, 0, 0, 1), 0.5f);
    engine::Time::SetTimeScale(0);
    // Twice the delay passes here in real time without using any of it up. After that 0.4 s is too
    // short and 0.6 s in all is enough.
    Seconds(1);
    EXPECT_FALSE(heal->GetGameObject().ActiveSelf()) << "paused: the delay does not run";
    engine::Time::SetTimeScale(1);
    Seconds(0.4f);
    EXPECT_FALSE(heal->IsPlaying());
    Seconds(0.2f);
    EXPECT_TRUE(heal->IsPlaying());
    EXPECT_EQ(heal->GetTransform().Position(), engine::Vector3(0, 1, 0));
    // The given colour is one end of the range; the other has the same red, green and blue with a
    // quarter of its alpha, 1 to 0.25.
    const auto& colour = heal->System()->StartColor();
    EXPECT_EQ(colour.mode, engine::ParticleSystem::MinMaxGradient::Mode::TwoColors);
    EXPECT_EQ(colour.colorMin, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(colour.colorMax, engine::Color(1, 0, 0, 0.25f));
}

// Fireworks of three bursts half a second apart: two in the designers' rectangles, then random ones within
// 0.45..0.55 of the viewport; world bursts within 2 units of (0, 5, 0).
class FireworksTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        fireworks = &Make(3);
        // The camera is only created here. A test that needs it passes it to Initialize, which
        // leaves the case without a camera testable.
        camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    }
    Fireworks& Make(int count) {
        // The random range follows from scale and offset: a value from 0 to 1 times 0.1, plus
        // 0.45, lies in 0.45..0.55. The particle system neither loops, plays on awake nor emits
        // over time, so activity comes from the bursts alone. A count of 0 means no end.
        return LoadComponent<Fireworks>(R"({"objects": [{"name": "Sky", "transform": {"localPosition": [0, 5, 0]},
            "components": [
                {"type": "ParticleSystem", "looping": false, "playOnAwake": false, "rateOverTime": 0},
                {"type": "Fireworks", "delay": 0.5, "distanceFromCamera": 10, "worldRadius": 2, "count": )" +
                                         std::to_string(count) + R"(,
                 "optinalRules": [{"xMin": 0.1, "xMax": 0.2, "yMin": 0.8, "yMax": 0.9},
                                  {"xMin": 0.7, "xMax": 0.8, "yMin": 0.1, "yMax": 0.2}],
                 "viewportScale": [0.1, 0.1], "viewportOffset": [0.45, 0.45]}]}]})");
    }
    engine::Vector3 Viewport(const Fireworks& f) const { return camera->WorldToViewportPoint(f.GetTransform().Position()); }
    // Projects the position back into the viewport and compares it with the rectangle. The small
    // margins absorb rounding on the way to world space and back, and the depth must equal
    // distanceFromCamera.
    void ExpectWithin(const Fireworks& f, float xMin, float xMax, float yMin, float yMax) const {
        engine::Vector3 v = Viewport(f);
        EXPECT_GE(v.x, xMin - 1e-4f);
        EXPECT_LE(v.x, xMax + 1e-4f);
        EXPECT_GE(v.y, yMin - 1e-4f);
        EXPECT_LE(v.y, yMax + 1e-4f);
        EXPECT_NEAR(v.z, 10, 1e-3f);
    }

    Fireworks* fireworks = nullptr;
    engine::Camera* camera = nullptr;
};

TEST_F(FireworksTest, BurstsFollowTheRulesThenGoRandomOnRealTimeAndStopAfterTheCount) {
    fireworks->Initialize(camera);
    engine::Time::SetTimeScale(0);  // the bursts wait real time
    fireworks->StartFireworks();
    ExpectWithin(*fireworks, 0.1f, 0.2f, 0.8f, 0.9f);
    auto* system = fireworks->GetGameObject().GetComponent<engine::ParticleSystem>();
    EXPECT_TRUE(system->IsPlaying());
    // Bursts fall at 0, 0.5 and 1 s. The checks at 0.45, 0.55 and 1.05 s sit just beside those
    // moments, so a burst that comes too early or too late is noticed.
    Seconds(0.45f);
    ExpectWithin(*fireworks, 0.1f, 0.2f, 0.8f, 0.9f);
    Seconds(0.1f);
    ExpectWithin(*fireworks, 0.7f, 0.8f, 0.1f, 0.2f);
    Seconds(0.5f);
    ExpectWithin(*fireworks, 0.45f, 0.55f, 0.45f, 0.55f);
    const engine::Vector3 last = fireworks->GetTransform().Position();
    Seconds(2);
    EXPECT_EQ(fireworks->GetTransform().Position(), last) << "three bursts, then it stops by itself";
}

TEST_F(FireworksTest, WithoutEndForCountZeroUntilStopped) {
    Fireworks& endless = Make(0);
    endless.Initialize(camera);
    endless.StartFireworks();
    // Ten seconds at half a second each are about twenty bursts, far past the two rules, so the
    // positions compared from here on are random ones.
    Seconds(10);
    engine::Vector3 before = endless.GetTransform().Position();
    Seconds(0.5f);
    EXPECT_NE(endless.GetTransform().Position(), before) << "still bursting after twenty";
    endless.StopFireworksNow();
    before = endless.GetTransform().Position();
    Seconds(2);
    EXPECT_EQ(endless.GetTransform().Position(), before);
    EXPECT_FALSE(endless.GetGameObject().GetComponent<engine::ParticleSystem>()->IsPlaying());
}

TEST_F(FireworksTest, ViewportBurstsWithoutACameraLogAndPlayNothing) {
    fireworks->StartFireworks();
    fireworks->PlayRandom();
    fireworks->PlayAtViewportPosition({0.1f, 0.2f, 0.1f, 0.2f});
    // Long enough for two more bursts. The count of exactly three errors, one per call, shows that
    // StartFireworks did not go on trying in the background.
    Seconds(1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "before Initialize gave it a camera"));
    EXPECT_FALSE(fireworks->GetGameObject().GetComponent<engine::ParticleSystem>()->IsPlaying());
    EXPECT_EQ(fireworks->GetTransform().Position(), engine::Vector3(0, 5, 0));
}

TEST_F(FireworksTest, WorldBurstsStayAroundTheStartRaiseOnPlayOnceAndEndWithTheCount) {
    int plays = 0;
    fireworks->OnPlay().Subscribe([&] { ++plays; });
    // World bursts are placed around the object's own start, so no camera has been given here.
    fireworks->StartFireworksWorld();
    EXPECT_EQ(plays, 1);
    std::vector<engine::Vector3> seen;
    for (int i = 0; i < 180; ++i) {
        Frames(1);
        engine::Vector3 p = fireworks->GetTransform().Position();
        // Records a position only when it differs from the last one, so the list holds one entry
        // per burst. The first burst happens in the call above, and its place is still the current
        // one after the first frame.
        if (seen.empty() || !(seen.back() == p)) seen.push_back(p);
    }
    EXPECT_EQ(seen.size(), 3u) << "three loops of burst and interval";
    for (const auto& p : seen) EXPECT_LE((p - engine::Vector3(0, 5, 0)).Magnitude(), 2.0f + 1e-4f);
    // The event marks the start of the whole run; the later bursts do not raise it again.
    EXPECT_EQ(plays, 1);
}
