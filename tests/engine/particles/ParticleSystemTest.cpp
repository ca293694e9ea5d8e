/*
 * Checks when a particle system emits, how long it counts as playing and which start values its
 * particles get. Most tests take the same small puff, change a setting or two, call Play and count
 * particles after a number of frames. A frame is 1/60 s, so expected counts come from comparing
 * elapsed time with the particle lifetime and the system duration. The last tests feed in
 * infinite, undefined or very long steps, which must not upset the system's clock.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "EngineFixture.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/time/Random.h"

using namespace engine;

class ParticleSystemTest : public EngineTest {
protected:
    // A one-shot puff: 10 particles at the start that live 0.5 s, in a system of 1 s that does not loop.
    ParticleSystem* MakePuff(const char* name = "Smoke", Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        go->SetActive(false);  // configured before it plays on enabling
        auto* ps = go->AddComponent<ParticleSystem>();
        // Play on awake is off so that activating the object does not start the system, and each
        // test picks its own moment to call Play.
        ps->SetPlayOnAwake(false);
        ps->SetLooping(false);
        ps->SetDuration(1);
        // With no rate, particles come from bursts alone and the counts are exact.
        ps->SetRateOverTime(0);
        ps->SetStartLifetime(0.5f);
        // The burst gives its time, then its least and greatest count. Equal counts take chance
        // out of it.
        ps->SetBursts({{0, 10, 10}});
        go->SetActive(true);
        return ps;
    }
};

// After 31 frames, or 0.52 s, the particles are past their 0.5 s, but the system plays on until
// its duration of 1 s is over, which 61 frames cover. An empty system is therefore not the same as
// a finished one.
TEST_F(ParticleSystemTest, APuffLivesItsLifetimeAndTheSystemEndsAfterItsDuration) {
    ParticleSystem* ps = MakePuff();
    EXPECT_FALSE(ps->IsPlaying());
    ps->Play();
    EXPECT_TRUE(ps->IsPlaying());
    Frames(1);
    EXPECT_EQ(ps->ParticleCount(), 10);
    Frames(30);
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_TRUE(ps->IsPlaying()) << "the duration has not passed";
    Frames(30);
    EXPECT_FALSE(ps->IsPlaying());
}

// Stopping emission leaves the 10 particles alive and the system playing until they die. Clearing
// removes them and ends it at once. In both cases emission is off right away.
TEST_F(ParticleSystemTest, StopLetsParticlesFinishAndStopWithClearEndsAtOnce) {
    struct Case {
        ParticleSystem::StopBehavior behavior;
        bool playingRightAfter;
        int countRightAfter;
    };
    for (const Case& c : {Case{ParticleSystem::StopBehavior::StopEmitting, true, 10},
                          Case{ParticleSystem::StopBehavior::StopEmittingAndClear, false, 0}}) {
        ParticleSystem* ps = MakePuff();
        // A looping system does not end by itself, so any end seen below comes from Stop.
        ps->SetLooping(true);
        ps->Play();
        Frames(6);
        ps->Stop(true, c.behavior);
        EXPECT_EQ(ps->IsPlaying(), c.playingRightAfter);
        EXPECT_FALSE(ps->IsEmitting());
        EXPECT_EQ(ps->ParticleCount(), c.countRightAfter);
        // Six frames before and 30 now make 0.6 s, past the lifetime of 0.5 s but short of the
        // next cycle at 1 s, where a burst would have come if emission had gone on.
        Frames(30);
        EXPECT_FALSE(ps->IsPlaying());
        EXPECT_EQ(ps->ParticleCount(), 0);
    }
}

// Play and Stop act on the whole tree below a system unless told otherwise, and ChildSystems lists
// grandchildren as well as children.
TEST_F(ParticleSystemTest, PlayAndStopReachTheChildSystems) {
    ParticleSystem* parent = MakePuff("Fireworks");
    ParticleSystem* child = MakePuff("Sparks", &parent->GetTransform());
    ParticleSystem* grandchild = MakePuff("Trail", &child->GetTransform());
    EXPECT_EQ(parent->ChildSystems(), (std::vector<ParticleSystem*>{child, grandchild}));
    parent->Play();
    EXPECT_TRUE(child->IsPlaying());
    EXPECT_TRUE(grandchild->IsPlaying());
    Frames(1);
    parent->Stop(false, ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(parent->IsPlaying());
    EXPECT_TRUE(child->IsPlaying());
    // The parent has already stopped by now, yet the call must still be passed on to the systems
    // below it.
    parent->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(grandchild->IsPlaying());
    parent->Play(false);
    EXPECT_FALSE(child->IsPlaying());
}

TEST_F(ParticleSystemTest, ALoopingSystemBurstsEveryCycleAndEmitsAtItsRate) {
    ParticleSystem* ps = MakePuff();
    ps->SetLooping(true);
    ps->SetDuration(0.5f);
    // Longer than the test runs, so no particle dies and the count is the total ever emitted.
    ps->SetStartLifetime(10);
    ps->SetBursts({{0, 2, 2}});
    ps->SetRateOverTime(6);
    ps->Play();
    Frames(60);
    // Bursts at 0, 0.5 and 1.0 s (the 60th frame ends at 1.0 s) and 6 a second by rate.
    EXPECT_EQ(ps->ParticleCount(), 3 * 2 + 6);
}

// The fixed seed makes the run repeatable, while the checks hold for any draw within the ranges.
TEST_F(ParticleSystemTest, StartValuesComeFromTheirRanges) {
    Random::InitState(7);
    ParticleSystem* ps = MakePuff();
    ps->SetBursts({{0, 40, 60}});
    ps->SetStartSize({0.5f, 1.5f});
    ps->SetStartSpeed(2);
    ps->SetStartColor({Color::Red, Color::Blue});
    ps->Play();
    Frames(1);
    ASSERT_GE(ps->ParticleCount(), 40);
    ASSERT_LE(ps->ParticleCount(), 60);
    for (const auto& p : ps->Particles()) {
        EXPECT_GE(p.size, 0.5f);
        EXPECT_LE(p.size, 1.5f);
        EXPECT_NEAR(p.velocity.Magnitude(), 2, 1e-4f);
        // Any mix of red and blue has r + b = 1, for example 0.3 and 0.7. Drawing each channel
        // separately would break that sum.
        EXPECT_NEAR(p.color.r + p.color.b, 1, 1e-5f);
    }
}

// The first argument picks the key: 0.2 lies before the key at 0.5 and gives red, 0.8 lies after
// it and gives green with that key's alpha of 0.25. A blend of the two would fail both
// comparisons.
TEST_F(ParticleSystemTest, ARandomColourFromAFixedGradientIsOneOfItsKeys) {
    Gradient g;
    g.SetMode(Gradient::Mode::Fixed);
    g.SetKeys({{Color::Red, 0.5f}, {Color::Green, 1}}, {{1, 0.5f}, {0.25f, 1}});
    ParticleSystem::MinMaxGradient start(g, ParticleSystem::MinMaxGradient::Mode::RandomColor);
    EXPECT_EQ(start.Evaluate(0.2f, 0), Color::Red);
    EXPECT_EQ(start.Evaluate(0.8f, 0), Color(0, 1, 0, 0.25f));
}

// Deactivating the object clears its particles at once, with no frame needed. Play on an inactive
// object does nothing but log a warning.
TEST_F(ParticleSystemTest, AnInactiveSystemDoesNotPlayAndDeactivatingClearsIt) {
    ParticleSystem* ps = MakePuff();
    ps->Play();
    Frames(1);
    ps->GetGameObject().SetActive(false);
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_EQ(ps->ParticleCount(), 0);
    ps->Play();
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Play ignored"));
}

TEST_F(ParticleSystemTest, BurstsAreSetByIndex) {
    ParticleSystem* ps = MakePuff();
    // Index 0 replaces the puff's own burst, and index 1, equal to the count at that point,
    // appends one. An index further out throws, and reading accepts only bursts that exist.
    ps->SetBurst(0, {0, 3, 5});
    ps->SetBurst(1, {0.5f, 1, 1});
    EXPECT_EQ(ps->BurstCount(), 2);
    EXPECT_EQ(ps->GetBurst(0).maxCount, 5);
    EXPECT_THROW(ps->SetBurst(5, {}), ArgumentOutOfRangeException);
    EXPECT_THROW(ps->GetBurst(2), ArgumentOutOfRangeException);
}

// A start colour is read from the gradient at the moment of birth, as a share of the 1 s duration.
// The burst at 0.5 s gives half red and half blue, and the first particle stays red as the system
// goes on. A lifetime of 2 s keeps both alive through the 40 frames, or 0.67 s.
TEST_F(ParticleSystemTest, AStartColourFromAGradientFollowsTheSystemThroughItsDuration) {
    Gradient g;
    g.SetKeys({{Color::Red, 0}, {Color::Blue, 1}}, {{1, 0}, {1, 1}});
    ParticleSystem* ps = MakePuff();
    ps->SetStartLifetime(2);
    ps->SetBursts({{0, 1, 1}, {0.5f, 1, 1}});
    ps->SetStartColor(ParticleSystem::MinMaxGradient(g));
    ps->Play();
    Frames(40);
    ASSERT_EQ(ps->ParticleCount(), 2);
    EXPECT_EQ(ps->Particles()[0].color, Color::Red) << "born at the start";
    const Color& late = ps->Particles()[1].color;
    EXPECT_NEAR(late.r, 0.5f, 0.02f) << "born half-way through";
    EXPECT_NEAR(late.b, 0.5f, 0.02f);
}

// Once infinity or NaN is added to a running time, no later addition makes it finite again. Both
// clocks, the world's and the system's, must therefore leave such a frame out.
TEST_F(ParticleSystemTest, AnEndlessFrameTimeMovesNothingAndALoopingSystemKeepsRunning) {
    ParticleSystem* ps = MakePuff();
    ps->SetLooping(true);
    ps->Play();
    Frames(3);
    World::Get().Frame(std::numeric_limits<float>::infinity());
    World::Get().Frame(std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(std::isfinite(Time::UnscaledTime()));
    EXPECT_TRUE(ps->IsPlaying());
    EXPECT_TRUE(std::isfinite(ps->Time()));
}

TEST_F(ParticleSystemTest, AStepOfManyCyclesPassesTheEndOnceAndABadStepMovesNothing) {
    ParticleSystem* ps = MakePuff();
    ps->SetLooping(true);
    ps->SetStartLifetime(100);
    ps->SetBursts({{0, 1, 1}});
    ps->Play();
    Frames(1);
    ASSERT_EQ(ps->ParticleCount(), 1);
    float before = ps->Time();
    // From about 0.02 s, 10.5 s more crosses the end of the 1 s cycle ten times and leaves the
    // time 0.5 further on. The burst at 0 fires once for the cycle reached, so the count goes from
    // 1 to 2. The lifetime of 100 s keeps the first particle alive across the jump.
    ps->Simulate(10.5f);
    EXPECT_EQ(ps->ParticleCount(), 2) << "the next cycle's burst once, not the ten skipped ones";
    EXPECT_NEAR(ps->Time(), before + 0.5f, 1e-4f);
    // Neither value may move the time or emit anything, so both checks repeat the numbers from
    // before.
    ps->Simulate(std::numeric_limits<float>::quiet_NaN());
    ps->Simulate(std::numeric_limits<float>::infinity());
    EXPECT_NEAR(ps->Time(), before + 0.5f, 1e-4f);
    EXPECT_EQ(ps->ParticleCount(), 2);
}
