/*
 * Checks the engine's dates, clocks, frame time and random numbers. The first tests work on plain
 * values; the clock, the time scale and the random state are shared by the whole process, so tests
 * set them before use, and the one that replaces the clock puts it back. The last test drives
 * frames through the engine fixture, with a component that records what it sees in each kind of
 * update.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/Behaviour.h"
#include "engine/events/Exceptions.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"

using namespace engine;

TEST(DateTime, CivilDatesRoundTripThroughTicks) {
    struct Case {
        int y, mo, d, h, mi, s, ms;
        int dayOfWeek;
    };
    // The last number is the day of the week counted from Sunday as 0: 1 January 1970 was a
    // Thursday, hence 4. The rows include both ends of the range, years 1 and 9999, and a leap
    // day.
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 0, 1},           {1970, 1, 1, 0, 0, 0, 0, 4},  {2000, 2, 29, 23, 59, 59, 999, 2},
        {1900, 3, 1, 12, 0, 0, 0, 4},       {2024, 12, 31, 6, 30, 15, 250, 2}, {9999, 12, 31, 23, 59, 59, 999, 5},
    };
    for (const Case& c : cases) {
        DateTime t(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms);
        DateTime back = DateTime::FromTicks(t.Ticks());
        EXPECT_EQ(back.Year(), c.y);
        EXPECT_EQ(back.Month(), c.mo);
        EXPECT_EQ(back.Day(), c.d);
        EXPECT_EQ(back.Hour(), c.h);
        EXPECT_EQ(back.Minute(), c.mi);
        EXPECT_EQ(back.Second(), c.s);
        EXPECT_EQ(back.Millisecond(), c.ms);
        EXPECT_EQ(back.DayOfWeek(), c.dayOfWeek) << c.y << "-" << c.mo << "-" << c.d;
    }
    // 719162 days lie between 1 January of year 1 and of 1970; times 86400 s and 10,000,000 ticks
    // a second this is the number below.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000LL);
    EXPECT_THROW(DateTime(2023, 2, 29), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2023, 13, 1), ArgumentOutOfRangeException);
}

TEST(DateTime, ArithmeticSaturatesAtTheEndsOfTheRange) {
    DateTime t(2020, 1, 1);
    EXPECT_EQ((t.AddSeconds(90) - t).TotalSeconds(), 90.0);
    EXPECT_EQ(DateTime::MaxValue.AddDays(1), DateTime::MaxValue);
    EXPECT_EQ(DateTime::MinValue.AddSeconds(-1), DateTime::MinValue);
    TimeSpan span = TimeSpan::FromSeconds(3 * 3600 + 25 * 60 + 7.5);
    EXPECT_EQ(span.Hours(), 3);
    EXPECT_EQ(span.Minutes(), 25);
    EXPECT_EQ(span.Seconds(), 7);
    EXPECT_EQ(span.Milliseconds(), 500);
    // 1e300 s is far more ticks than 64 bits hold, and converting such a double to an integer is
    // undefined in C++, so it has to be clamped first.
    EXPECT_EQ(TimeSpan::FromSeconds(1e300).Ticks(), INT64_MAX);
}

TEST(Clock, ManualClockDrivesRealTimeAndTheDate) {
    auto clock = std::make_shared<ManualClock>(DateTime(2026, 1, 1).Ticks());
    Clock::Set(clock);
    clock->Advance(2.5);
    EXPECT_DOUBLE_EQ(Clock::Current().RealtimeSeconds(), 2.5);
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2026, 1, 1, 0, 0, 2, 500));
    Clock::Set(nullptr);
}

TEST(Clock, ASystemClockWithAnOffsetReadsTheDateShiftedAndRealTimeUnshifted) {
    for (double offsetSeconds : {960.0, -30.0}) {
        const SystemClock plain;
        const SystemClock shifted(static_cast<std::int64_t>(offsetSeconds * TimeSpan::TicksPerSecond));
        const double difference = static_cast<double>(shifted.UtcTicks() - plain.UtcTicks()) / TimeSpan::TicksPerSecond;
        // The two clocks are read one after the other, so the difference is only near the offset;
        // 1 s leaves room for a slow machine.
        EXPECT_NEAR(difference, offsetSeconds, 1.0) << offsetSeconds;
        EXPECT_LT(shifted.RealtimeSeconds(), 1.0) << "real time since start-up is not shifted";
    }
}

TEST(Time, TimeScaleRejectsNegativeAndNotANumber) {
    Time::Reset();
    Time::SetTimeScale(-1);
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    Time::SetTimeScale(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    Time::SetTimeScale(2);
    EXPECT_EQ(Time::TimeScale(), 2.0f);
    Time::Reset();
}

TEST(Random, RangesKeepTheirBoundsAndSeedsRepeat) {
    Random::InitState(42);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
        float f = Random::Range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
    }
    // The upper bound is exclusive for integers, so Range(-2, 3) can give -2, -1, 0, 1 and 2, and
    // the 2000 draws must meet all five.
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(Random::Range(5, 5), 5);
    // An empty or reversed range gives back its first argument.
    EXPECT_EQ(Random::Range(5, 1), 5);

    Random::InitState(7);
    int a = Random::Range(0, 1000000);
    Random::InitState(7);
    EXPECT_EQ(Random::Range(0, 1000000), a);

    SystemRandom r1(99), r2(99);
    for (int i = 0; i < 100; ++i) {
        int v = r1.Next(10, 20);
        ASSERT_EQ(v, r2.Next(10, 20));
        ASSERT_GE(v, 10);
        ASSERT_LT(v, 20);
        double d = r1.NextDouble();
        // Drawn and thrown away to keep r2 at the same point of the sequence as r1; otherwise the
        // next round would differ.
        r2.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
    }
    // Two generators made one after the other never share a sequence.
    SystemRandom g1, g2;
    EXPECT_NE(g1.Next(), g2.Next());
}

TEST(Random, PointsStayInsideTheUnitShapes) {
    Random::InitState(3);
    for (int i = 0; i < 500; ++i) {
        ASSERT_LE(Random::InsideUnitSphere().SqrMagnitude(), 1.0f);
        ASSERT_LE(Random::InsideUnitCircle().SqrMagnitude(), 1.0f);
        ASSERT_NEAR(Random::OnUnitSphere().Magnitude(), 1.0f, 1e-5f);
    }
}

namespace {

struct Stepper : Behaviour {
    int fixedSteps = 0;
    std::vector<float> fixedDeltas;
    std::vector<bool> inFixedStep;
    float updateDelta = -1;
    float updateUnscaledDelta = -1;
    void FixedUpdate() override {
        ++fixedSteps;
        fixedDeltas.push_back(Time::DeltaTime());
        inFixedStep.push_back(Time::InFixedStep());
    }
    void Update() override {
        updateDelta = Time::DeltaTime();
        updateUnscaledDelta = Time::UnscaledDeltaTime();
    }
};

class FrameTime : public EngineTest {};

}  // namespace

TEST_F(FrameTime, FixedStepsFollowScaledTimeAndNoneRunAtTimeScaleZero) {
    struct Case {
        float timeScale;
        int fixedSteps;  // over three frames of 0.033 s with the fixed step of 0.02 s
    };
    // Three frames last 0.099 s. At scale 1 that holds 4 whole steps of 0.02 s (4.95), at scale 2
    // it holds 9 (9.9), at 0.5 only 2 (2.475). A part of a step does not run, and scale 0 adds no
    // time.
    const Case cases[] = {{1, 4}, {2, 9}, {0.5f, 2}, {0, 0}};
    for (const Case& c : cases) {
        World::Reset();
        auto* stepper = GameObject::Create("stepper")->AddComponent<Stepper>();
        Frames(1, 0);  // Start runs; no time passes
        Time::SetTimeScale(c.timeScale);
        Frames(3, 0.033f);
        EXPECT_EQ(stepper->fixedSteps, c.fixedSteps) << "time scale " << c.timeScale;
        for (float d : stepper->fixedDeltas) EXPECT_EQ(d, Time::FixedDeltaTime()) << "inside a fixed step";
        for (bool in : stepper->inFixedStep) EXPECT_TRUE(in);
        EXPECT_FLOAT_EQ(stepper->updateDelta, 0.033f * c.timeScale) << "time scale " << c.timeScale;
        EXPECT_EQ(stepper->updateUnscaledDelta, 0.033f) << "time scale " << c.timeScale;
        EXPECT_FALSE(Time::InFixedStep());
        // 0.099 s in each case, whatever the scale, so the time must start from zero again after
        // World::Reset().
        EXPECT_FLOAT_EQ(static_cast<float>(Time::UnscaledTime()), 0.099f);
    }
}
