/*
 * Plays flights of pooled icons and checks their motion, their end and the state of the pool. A
 * flight takes icons from the pool, spreads them around the start point for half its duration,
 * flies them to the target for the other half, then returns them together and calls back once.
 * Each icon has a speed factor from 0.9 to 1.1, so a slow one stops short of its target, and
 * arrival is checked only for factors of 1 and above. Callbacks count into local variables, so a
 * flight that can still call back has to end before its counter goes out of scope.
 */
#include <cmath>
#include <string>
#include <vector>

#include "HyperCasualFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/AssetsHyperCasualTemplate/AttractableParticlesUI/Scripts/AttractableParticleUI.h"
#include "game/AssetsHyperCasualTemplate/AttractableParticlesUI/Scripts/AttractableParticlesSystemUI.h"

using Particles = std::vector<engine::Ref<AttractableParticleUI>>;

class AttractableParticlesTest : public HyperCasualFixture {
protected:
    void SetUp() override {
        HyperCasualFixture::SetUp();
        system = Root().GetComponentInChildren<AttractableParticlesSystemUI>();
        // A failure here also keeps gtest from running the test body, so the tests can use the
        // system without checking it.
        ASSERT_NE(system, nullptr);
        Frames(1);  // its first frame builds the pool
    }
    engine::Transform& Container() const { return *Root().GetTransform().Find("Flying")->Find("Container"); }
    // Reads the icon itself and not the system, so it also works after the icon has gone back to
    // the pool.
    static engine::Vector2 Position(const AttractableParticleUI& p) {
        return p.GetGameObject().GetComponent<engine::RectTransform>()->AnchoredPosition();
    }
    // Flights return their icons in the frame they end: the frames until then.
    int FramesUntil(const int& calls, int wanted, int limit = 200) {
        // The counter is taken by reference, so the loop sees a callback raise it. The limit ends
        // the wait if no callback comes; the caller must then check the counter itself.
        int frames = 0;
        while (calls < wanted && frames < limit) {
            Frames(1);
            ++frames;
        }
        return frames;
    }

    AttractableParticlesSystemUI* system = nullptr;
};

TEST_F(AttractableParticlesTest, TwentyIconsSplashAndFlyInHalfASecondEachWhileTheWorldIsPaused) {
    EXPECT_EQ(system->PooledCount(), 64);
    EXPECT_EQ(Container().ChildCount(), 64);
    // With scaled time standing still, the flight can only move if it runs on unscaled time.
    engine::Time::SetTimeScale(0);
    const engine::Vector2 from(-200, -300);
    const engine::Vector2 to(250, 700);
    int calls = 0;
    int completed = 0;
    system->OnCompleted.Subscribe([&] { ++completed; });
    // Kept to compare with later: the whole flight may add one haptic, not one for each of its 20
    // icons.
    const std::size_t haptics = HapticsPlayed();
    system->PlayUI(from, to, 20, 1.0f, [&] { ++calls; });
    ASSERT_EQ(system->ActiveCount(), 20);
    EXPECT_EQ(system->PooledCount(), 44);
    // A copy, because the system has no active icons once the flight ends and these are examined
    // again after that.
    const Particles flying = system->ActiveParticles();
    for (const auto& p : flying) {
        // The first step runs in the frame of the play.
        EXPECT_LT((Position(*p) - from).Magnitude(), 10.0f);
        EXPECT_LT(p->GetTransform().LocalScale().x, 0.1f) << "they grow from nothing";
        EXPECT_GE(p->Randomization(), 0.9f);
        EXPECT_LE(p->Randomization(), 1.1f);
    }

    // With the frame of the play, 0.5 s: the end of the splash. A frame more and the flight has taken its
    // first step, which can carry an icon at the edge of the splash past its radius.
    Frames(29);
    for (const auto& p : flying) {
        EXPECT_LE((Position(*p) - from).Magnitude(), 150.0f + 1e-3f) << "inside the splash radius";
        // A factor of 0.9 leaves the icon at scale 0.9 when the splash ends; a factor of 1.1 gets
        // it to 1 early, where it stays.
        EXPECT_NEAR(p->GetTransform().LocalScale().x, std::min(1.0f, p->Randomization()), 1e-3f)
            << "full size, short by the missing share for a slow one";
    }
    // 45 frames after the play, about halfway through the flight to the target: the icons are
    // shrinking but still more than half size.
    Frames(16);
    for (const auto& p : flying) {
        EXPECT_LT(p->GetTransform().LocalScale().x, 1.0f);
        EXPECT_GT(p->GetTransform().LocalScale().x, 0.5f);
    }
    EXPECT_EQ(calls, 0);
    const int more = FramesUntil(calls, 1);
    // Two phases of 30 frames give 60, and each may run over by up to a frame, so any total from
    // 59 to 63 passes.
    EXPECT_NEAR(45 + more, 61, 2) << "about 0.5 s a phase, up to a frame each";
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(HapticsPlayed(), haptics + 1);
    EXPECT_EQ(engine::Haptics::Get().Played().back(), engine::Haptics::Preset::LightImpact);
    EXPECT_EQ(system->ActiveCount(), 0);
    EXPECT_EQ(system->PooledCount(), 64);
    for (const auto& p : flying) {
        EXPECT_FALSE(p->IsActive());
        if (p->Randomization() >= 1) {
            EXPECT_LT((Position(*p) - to).Magnitude(), 1e-2f) << "a fast one arrived";
        }
    }
    // Another second shows that the callback and the haptic don't come a second time.
    Frames(60);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(HapticsPlayed(), haptics + 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(AttractableParticlesTest, ThreeOverlappingFlightsOfTwentyFiveGrowThePoolByElevenAndReturnAllSeventyFive) {
    int calls = 0;
    for (int i = 0; i < 3; ++i) {
        // The first two flights take 50 of the 64 icons and leave 14. The third needs 25, so 11
        // have to be made, and 64 + 11 = 75.
        system->PlayUI({0, 0}, {0, 800}, 25, [&] { ++calls; });
        Frames(5);
    }
    EXPECT_EQ(system->ActiveCount(), 75);
    EXPECT_EQ(system->PooledCount(), 0);
    EXPECT_EQ(Container().ChildCount(), 75);
    FramesUntil(calls, 3);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(system->ActiveCount(), 0);
    EXPECT_EQ(system->PooledCount(), 75);
    // One more frame, so that icons destroyed with a delay would be missing from the count.
    Frames(1);
    EXPECT_EQ(Container().ChildCount(), 75) << "no icon is destroyed";
}

TEST_F(AttractableParticlesTest, StopAndDeactivationTakeEveryIconBack) {
    struct Case {
        const char* name;
        bool deactivate;
        int calls;
    };
    for (Case c : {Case{"Stop: the flight goes on without its icons and calls back", false, 1},
                   Case{"deactivated: the flight ends and never calls back", true, 0}}) {
        SCOPED_TRACE(c.name);
        int calls = 0;
        system->PlayUI({0, 0}, {0, 800}, 5, [&] { ++calls; });
        Frames(10);
        // Copied before the stop, which empties the system's list, so the same icons can be
        // checked afterwards.
        const Particles stopped = system->ActiveParticles();
        ASSERT_EQ(stopped.size(), 5u);
        if (c.deactivate) {
            system->GetGameObject().SetActive(false);
        } else {
            system->Stop();
        }
        EXPECT_EQ(system->ActiveCount(), 0);
        EXPECT_EQ(system->PooledCount(), 64);
        for (const auto& p : stopped) EXPECT_FALSE(p->IsActive());
        // Needed after the deactivation so that the next flight can run; after a plain Stop the
        // object is already active.
        system->GetGameObject().SetActive(true);

        // A new flight may take the same icons; the stopped one must leave them alone.
        int later = 0;
        // Taking all 64 makes sure that the 5 stopped icons are among them. The first flight began
        // 10 frames earlier, so its own end falls inside this one.
        system->PlayUI({0, 0}, {0, -800}, 64, [&] { ++later; });
        // Keeps the lowest count seen. If the first flight gave its old icons back at its end, the
        // count would drop to 59.
        int fewest = system->ActiveCount();
        for (int frame = 0; frame < 200 && later == 0; ++frame) {
            Frames(1);
            // Not read in the frame of the callback, when the new flight has returned its own
            // icons and the count is rightly 0.
            if (later == 0) fewest = std::min(fewest, system->ActiveCount());
        }
        EXPECT_EQ(fewest, 64) << "the new flight keeps all its icons to its end";
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(later, 1);
        EXPECT_EQ(system->PooledCount(), 64);
    }
}

TEST_F(AttractableParticlesTest, EachIconShowsOneOfTheSpritesOrTheTemplatesOwnWithoutAny) {
    // A copy, since the loop below replaces the system's list and still needs the first one.
    const auto icons = system->Icons();
    ASSERT_EQ(icons.size(), 2u);
    engine::Sprite* templateSprite =
        Root().GetTransform().Find("Flying")->Find("Particle")->GetGameObject().GetComponent<engine::Image>()->GetSprite();
    ASSERT_NE(templateSprite, nullptr);
    struct Case {
        const char* name;
        std::vector<engine::AssetLink<engine::Sprite>> sprites;
        std::vector<engine::Sprite*> shown;
    };
    for (const Case& c : {Case{"none", {}, {templateSprite}}, Case{"one", {icons[1]}, {icons[1].Get()}},
                          Case{"two", icons, {icons[0].Get(), icons[1].Get()}}}) {
        SCOPED_TRACE(c.name);
        system->CreatePool();
        system->SetIcons(c.sprites);
        int calls = 0;
        // Forty icons, so that both of two sprites turn up. Even if each were picked by a coin
        // toss, one would be missing in only 2 of 2^40 runs.
        system->PlayUI({0, 0}, 40, [&] { ++calls; });
        std::vector<engine::Sprite*> seen;
        for (const auto& p : system->ActiveParticles()) {
            engine::Sprite* s = p->Image()->GetSprite();
            if (std::find(seen.begin(), seen.end(), s) == seen.end()) seen.push_back(s);
        }
        // The order in which sprites turn up doesn't matter, so both lists are sorted before they
        // are compared.
        std::sort(seen.begin(), seen.end());
        std::vector<engine::Sprite*> shown = c.shown;
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(seen, shown);
        // Ends the flight before the next round, as its callback refers to this round's counter.
        FramesUntil(calls, 1);
    }
}

TEST_F(AttractableParticlesTest, TheSpeedFactorCutsAMoveShortOrEndsItEarly) {
    // A pooled icon that no flight is using, so nothing but the calls below moves it.
    AttractableParticleUI& p = *Container().GetChild(0)->GetGameObject().GetComponent<AttractableParticleUI>();
    struct Case {
        float factor;
        float t;
        float x;  // of the way from 0 to 100
        float scale;
    };
    // The share of the way is t times the factor, at most 1. 0.9 * 0.5 gives 45 of 100, 0.9 * 1.0
    // stops at 90, and 1.1 * 0.95 = 1.045 is cut to the full 100.
    for (Case c : {Case{0.9f, 0.5f, 45, 0.45f}, Case{0.9f, 1.0f, 90, 0.9f}, Case{1.1f, 0.5f, 55, 0.55f},
                   Case{1.1f, 0.95f, 100, 1.0f}, Case{1.1f, 1.0f, 100, 1.0f}, Case{1.0f, 1.0f, 100, 1.0f}}) {
        SCOPED_TRACE(testing::Message() << c.factor << " at " << c.t);
        p.SetRandomization(c.factor);
        p.TeleportTo({0, 0});
        p.SetScale(0);
        p.SetTargetScreenPoint({100, 0});
        p.SetTargetScale(1);
        p.MoveToTargetScreenPoint(c.t);
        p.MoveToTargetScale(c.t);
        EXPECT_NEAR(Position(p).x, c.x, 1e-3f);
        EXPECT_NEAR(p.GetTransform().LocalScale().x, c.scale, 1e-4f);
    }
}

TEST_F(AttractableParticlesTest, DecidedCases) {
    // The pool is built once: a flight played before the system's first frame keeps its icons.
    {
        engine::GameObject* copy = AssetsProvider::Instantiate<engine::GameObject>(
            system->GetGameObject(), InjectionMethod::ObjectHierarchy, &Root().GetTransform());
        auto* fresh = copy->GetComponent<AttractableParticlesSystemUI>();
        int calls = 0;
        fresh->PlayUI({0, 0}, {0, 500}, 20, [&] { ++calls; });
        const Particles flying = fresh->ActiveParticles();
        ASSERT_EQ(flying.size(), 20u);
        Frames(2);
        for (const auto& p : flying) EXPECT_TRUE(p && p->IsActive());
        // 20 flying and 44 waiting. A second build in the first frame would change the sum or
        // leave the flying icons dead.
        EXPECT_EQ(fresh->PooledCount() + fresh->ActiveCount(), 64);
        FramesUntil(calls, 1);
        EXPECT_EQ(calls, 1);
    }
    // A duration of 0 ends both phases at their targets, at once, with no position that is not a number.
    {
        int calls = 0;
        system->PlayUI({10, 10}, {0, 500}, 5, 0.0f, [&] { ++calls; });
        const Particles flying = system->ActiveParticles();
        for (int frame = 0; frame < 4 && calls == 0; ++frame) {
            // Checked before each frame as well as at the end: a time share of 0 / 0 is not a
            // number and would pass into the position.
            for (const auto& p : flying) EXPECT_TRUE(std::isfinite(Position(*p).x) && std::isfinite(Position(*p).y));
            Frames(1);
        }
        EXPECT_EQ(calls, 1);
        for (const auto& p : flying) EXPECT_TRUE(std::isfinite(Position(*p).y));
    }
    // The forms that fly to the attractor take the canvas point where the UI camera sees it.
    {
        engine::Transform* attractor = system->Attractor();
        ASSERT_NE(attractor, nullptr);
        const engine::Vector2 expected = CanvasPoint(attractor->Position());
        // Makes sure that the projected point lies well away from the raw world coordinates, so a
        // flight that mixed up the two would miss the target below.
        ASSERT_GT((expected - engine::Vector2(attractor->Position().x, attractor->Position().y)).Magnitude(), 100.0f);
        struct Case {
            const char* name;
            bool world;
        };
        for (Case c : {Case{"PlayUI from a canvas point", false}, Case{"Play from a world point", true}}) {
            SCOPED_TRACE(c.name);
            int calls = 0;
            if (c.world) {
                system->Play(engine::Vector3(0, 0, 10), 20, [&] { ++calls; });
            } else {
                system->PlayUI({0, 0}, 20, [&] { ++calls; });
            }
            const Particles flying = system->ActiveParticles();
            ASSERT_EQ(flying.size(), 20u);
            FramesUntil(calls, 1);
            for (const auto& p : flying) {
                if (p->Randomization() >= 1) {
                    EXPECT_LT((Position(*p) - expected).Magnitude(), 1e-2f);
                }
            }
        }
    }
    // No icon for a count below one, and the flight still calls back.
    for (int amount : {0, -3}) {
        int calls = 0;
        system->PlayUI({0, 0}, {0, 500}, amount, [&] { ++calls; });
        EXPECT_EQ(system->ActiveCount(), 0);
        FramesUntil(calls, 1);
        EXPECT_EQ(calls, 1);
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}
