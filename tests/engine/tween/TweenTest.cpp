/*
 * Covers the life of a single tween: how it takes its start value, eases, delays and loops, how
 * time scale and pausing affect it, and the ways it can end. Tests build a tween, advance whole
 * frames with Seconds and then read the value, the handle and the counters their callbacks keep. A
 * Tween is only a handle to a slot that is reused, so many checks ask what an old handle still
 * sees. The later tests stress the lookup by id, including kills made from inside a callback while
 * tweens are being stepped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/render/AnimationCurve.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

// Exactly representable, so the elapsed time of a few frames compares equal to the expected
// fraction.
constexpr float Step = 0.125f;

class TweenTest : public EngineTest {
protected:
    Transform& MakeTransform(const char* name = "Thing") { return GameObject::Create(name)->GetTransform(); }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / Step + 0.5f), Step); }

    // Shared by the tweens that Linear makes. Each takes its start from whatever is here, so one
    // tween begins where the last one left the value.
    float value = 0;
    Tween Linear(float to, float duration) {
        return Tweens::To<float>([this] { return value; }, [this](const float& v) { value = v; }, to, duration)
            .SetEase(Ease::Linear);
    }
};

}  // namespace

TEST_F(TweenTest, MovesFromTheValueItFindsWhenItStartsToTheEnd) {
    Transform& t = MakeTransform();
    t.SetPosition({1, 0, 0});
    // With 3 as the start, half of the way to 5 is 4. Had the start been taken at once, the same
    // moment would show x at 3.
    Tween move = Tweens::DoMove(t, {5, 0, 0}, 1.0f).SetEase(Ease::Linear).SetDelay(0.25f);
    // The start is read when the delay is over, not when the tween was made.
    t.SetPosition({3, 0, 0});
    Seconds(0.25f);
    EXPECT_EQ(t.Position(), Vector3(3, 0, 0));
    Seconds(0.5f);
    EXPECT_EQ(t.Position(), Vector3(4, 0, 0));
    EXPECT_TRUE(move.IsPlaying());
    // Twice the time that is left, to show that the tween stops exactly on its end and does not
    // run past it.
    Seconds(0.5f);
    EXPECT_EQ(t.Position().x, 5.0f);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndEasesShapeTheWay) {
    struct Case {
        const char* name;
        Ease ease;
        bool setEase;
        float atHalf;
    };
    const Case cases[] = {
        {"default", Ease::Unset, false, 0.75f},
        {"linear", Ease::Linear, true, 0.5f},
        {"in-quad", Ease::InQuad, true, 0.25f},
        {"out-back", Ease::OutBack, true, 1.0876975f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float v = 0;
        // The lambdas refer to v, which lives for one pass only, so the two half seconds below
        // must finish the tween before the next case.
        Tween tween = Tweens::To<float>([&] { return v; }, [&](const float& x) { v = x; }, 10.0f, 1.0f);
        // The default case leaves the setter out, so it tests a tween that was never given an
        // ease.
        if (c.setEase) tween.SetEase(c.ease);
        Seconds(0.5f);
        EXPECT_NEAR(v, 10.0f * c.atHalf, 1e-4f);
        Seconds(0.5f);
        EXPECT_EQ(v, 10.0f);
    }
}

TEST_F(TweenTest, KeyframedCurveAndCustomFunctionEase) {
    // The curve rises from 0 to 2, so at 0.25 s it gives 0.5, which is 5 of 10. Curve values are
    // not limited to 1.
    Linear(10, 1).SetEase(AnimationCurve::Linear(0, 0, 1, 2));
    Seconds(0.25f);
    EXPECT_NEAR(value, 5.0f, 1e-4f);

    float other = 0;
    Tweens::To<float>([&] { return other; }, [&](const float& x) { other = x; }, 8.0f, 1.0f)
        .SetEase([](float t) { return t * t * t; });
    // 0.5 cubed is 0.125, which is 1 of 8.
    Seconds(0.5f);
    EXPECT_NEAR(other, 1.0f, 1e-4f);
}

TEST_F(TweenTest, ScaledTweensStopAtTimeScaleZeroAndUnscaledOnesGoOn) {
    float scaled = 0;
    float unscaled = 0;
    Tweens::To<float>([&] { return scaled; }, [&](const float& x) { scaled = x; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::To<float>([&] { return unscaled; }, [&](const float& x) { unscaled = x; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetUpdate(true);
    Time::SetTimeScale(0);
    Seconds(0.5f);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
    // At double speed 0.25 s counts as 0.5 s for the scaled tween, while the unscaled one goes
    // from 0.5 to 0.75.
    Time::SetTimeScale(2);
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(scaled, 0.5f);
    EXPECT_FLOAT_EQ(unscaled, 0.75f);
}

TEST_F(TweenTest, LoopsRestartYoyoAndCarryOn) {
    struct Case {
        const char* name;
        LoopType type;
        std::vector<float> expected;  // after each quarter second, for two loops of 0.5 s from 0 to 1
    };
    // The second sample falls on the end of the first loop and shows 1 for all three types; the
    // difference starts with the third. The fifth is taken after the end and has to repeat the
    // fourth.
    const Case cases[] = {
        {"restart", LoopType::Restart, {0.5f, 1.0f, 0.5f, 1.0f, 1.0f}},
        {"yoyo", LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.0f}},
        {"incremental", LoopType::Incremental, {0.5f, 1.0f, 1.5f, 2.0f, 2.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before leaves 1, 0 or 2 behind, and the next tween would start from that.
        value = 0;
        int steps = 0;
        int completions = 0;
        Tween tween = Linear(1, 0.5f)
                          .SetLoops(2, c.type)
                          .OnStepComplete([&] { ++steps; })
                          .OnComplete([&] { ++completions; });
        for (float expected : c.expected) {
            Seconds(0.25f);
            EXPECT_FLOAT_EQ(value, expected);
        }
        // The step callback runs at the end of each loop, the last one included, while completion
        // is reported once for the whole tween.
        EXPECT_EQ(steps, 2);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilled) {
    int steps = 0;
    Tween tween = Linear(1, 0.25f).SetLoops(-1, LoopType::Yoyo).OnStepComplete([&] { ++steps; });
    EXPECT_TRUE(std::isinf(tween.Duration()));
    // Ten seconds are 80 frames, and at two frames per loop that makes 40 loops.
    Seconds(10.0f);
    EXPECT_EQ(steps, 40);
    EXPECT_EQ(tween.CompletedLoops(), 40);
    EXPECT_TRUE(tween.IsActive());
    tween.Kill();
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, RelativeEndsAreOffsetsFromTheStart) {
    Transform& t = MakeTransform();
    t.SetLocalPosition({1, 2, 3});
    Tweens::DoLocalMove(t, {0, 10, 0}, 0.5f).SetRelative();
    // The end is the start plus the offset: (1, 2, 3) and (0, 10, 0) give (1, 12, 3), so x and z
    // stay.
    Seconds(0.5f);
    EXPECT_EQ(t.LocalPosition(), Vector3(1, 12, 3));
}

TEST_F(TweenTest, KillEndsWithoutCompletingLeavesTheValueAndRunsNoCallback) {
    struct Case {
        const char* name;
        std::function<int(Tween&, Transform&)> kill;
    };
    const Case cases[] = {
        {"by handle", [](Tween& t, Transform&) { t.Kill(); return 1; }},
        {"by id", [](Tween&, Transform&) { return Tweens::Kill(42); }},
        {"by target", [](Tween&, Transform& tr) { return Tweens::KillTarget(&tr); }},
        {"all", [](Tween&, Transform&) { return Tweens::KillAll(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transform& t = MakeTransform();
        bool called = false;
        Tween tween = Tweens::DoLocalMove(t, {4, 0, 0}, 1.0f)
                          .SetEase(Ease::Linear)
                          .SetId(42)
                          .OnComplete([&] { called = true; })
                          .OnStepComplete([&] { called = true; });
        Seconds(0.5f);
        // Exactly one also proves that the earlier cases left no tween behind under this id.
        EXPECT_EQ(c.kill(tween, t), 1);
        EXPECT_FALSE(tween.IsActive());
        EXPECT_FALSE(Tweens::IsTweening(42));
        Seconds(1.0f);
        // The tween was halfway to 4 when killed, and a further second must not move it from 2.
        EXPECT_EQ(t.LocalPosition(), Vector3(2, 0, 0));
        EXPECT_FALSE(called);
    }
}

TEST_F(TweenTest, ATweenMayKillItselfFromItsOwnCallbacks) {
    int updates = 0;
    bool completed = false;
    // Declared before it is assigned, so that the callback can capture the handle by reference and
    // find the running tween in it later.
    Tween tween;
    tween = Linear(1, 1).OnUpdate([&] {
        ++updates;
        if (value >= 0.25f) tween.Kill();
    });
    tween.OnComplete([&] { completed = true; });
    Seconds(1.0f);
    // The first frame gives 0.125 and the second 0.25, where the kill happens. The remaining six
    // frames must not call the update again.
    EXPECT_EQ(updates, 2);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_FALSE(completed);

    // A completion callback that kills its tween by id and starts the next one under the same id.
    Tweens::DelayedCall(0.25f, [&] {
        // The tween being killed is the one whose callback is running. The kill comes first so
        // that it cannot hit the new tween, which takes over the same id.
        Tweens::Kill("chain");
        Linear(5, 0.25f).SetId("chain");
    }).SetId("chain");
    Seconds(0.25f);
    EXPECT_TRUE(Tweens::IsTweening("chain"));
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedEndsSilently) {
    GameObject* go = GameObject::Create("Doomed");
    bool called = false;
    Tween tween = Tweens::DoScale(go->GetTransform(), 2.0f, 1.0f).OnComplete([&] { called = true; });
    // Its setter writes only to the fixture's value; SetTarget alone ties it to the object, and
    // that must be enough to end it.
    Tween free = Linear(1, 1).SetTarget(go).OnUpdate([&] { called = true; });
    Seconds(0.25f);
    Object::Destroy(go);
    Frames(1, Step);  // the tweens still step in this frame; the object is freed at its end
    // The update callback has already set this in the frames where it was allowed to, so from here
    // on it records only calls after the object is gone.
    called = false;
    Seconds(1.0f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(free.IsActive());
    EXPECT_FALSE(called);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(TweenTest, IdsOfDifferentKindsNeverMatch) {
    Transform& t = MakeTransform();
    // The same number is used as an int and as text, next to the object it belongs to. Were ids
    // compared by number alone, the kills below would count more than one each.
    const int instanceId = t.GetInstanceID();
    Linear(1, 1).SetId(&t);
    Linear(1, 1).SetId(instanceId);
    Linear(1, 1).SetId(std::to_string(instanceId));
    EXPECT_TRUE(Tweens::IsTweening(&t));
    EXPECT_EQ(Tweens::Kill(&t), 1);
    EXPECT_FALSE(Tweens::IsTweening(&t));
    EXPECT_TRUE(Tweens::IsTweening(instanceId));
    EXPECT_EQ(Tweens::Kill(instanceId), 1);
    EXPECT_EQ(Tweens::Kill(std::to_string(instanceId)), 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);

    // A plain object is known by its address, whichever base it is seen through.
    struct Plain {
        // The virtual destructor makes the type polymorphic without making it an engine Object, so
        // the id has to fall back to the address.
        virtual ~Plain() = default;
        int x = 0;
    } plain;
    Linear(1, 1).SetId(&plain);
    EXPECT_EQ(TweenId(&plain).GetKind(), TweenId::Kind::Address);
    EXPECT_EQ(Tweens::Kill(static_cast<const Plain*>(&plain)), 1);
}

TEST_F(TweenTest, PausedTweensHoldAndIsTweeningCanAskForPlayingOnes) {
    Tween tween = Linear(1, 1).SetId(7);
    Seconds(0.25f);
    tween.Pause();
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_TRUE(Tweens::IsTweening(7));
    // The second argument leaves out paused tweens, which the plain question still counts.
    EXPECT_FALSE(Tweens::IsTweening(7, true));
    tween.Play();
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    // The half second spent paused is not part of the elapsed time: 0.25 before and 0.25 after.
    EXPECT_FLOAT_EQ(tween.Elapsed(), 0.5f);
}

TEST_F(TweenTest, StaleHandlesDoNothing) {
    Tween none;
    // Setters on an empty handle still return something to chain on, so game code needs no check
    // before a call.
    none.SetEase(Ease::InQuad).SetDelay(1).Kill();
    EXPECT_FALSE(none.IsActive());
    EXPECT_EQ(none.Duration(), 0.0f);

    Tween done = Linear(1, 0.125f);
    Seconds(0.25f);
    // The slot of the ended tween is reused; the old handle must not reach the new tween.
    Tween next = Linear(2, 1);
    // Both calls go through the old handle. If it matched by slot alone, the kill would end the
    // new tween.
    done.Kill();
    done.SetLoops(3);
    EXPECT_TRUE(next.IsActive());
    EXPECT_FALSE(done.IsActive());

    // Resetting the world ends the running tween as well, and the kill after it must cope with a
    // handle whose tween is gone.
    World::Reset();
    EXPECT_FALSE(next.IsActive());
    next.Kill();
}

TEST_F(TweenTest, RemakingTweensByIdBetweenFramesLeavesOnlyTheLastOnesRunning) {
    // A view restarting its fill and its pop on every change of a value, many times before a frame.
    Transform& t = MakeTransform();
    std::vector<Tween> fills;
    std::vector<Sequence> pops;
    for (int i = 1; i <= 50; ++i) {
        // Only the first round finds nothing. No frame runs between the rounds, so a kill has to
        // take the tween out of the id's list at once, or the count would grow.
        EXPECT_EQ(Tweens::Kill("fill"), i == 1 ? 0 : 1);
        fills.push_back(Linear(static_cast<float>(i), 0.5f).SetId("fill"));
        EXPECT_EQ(Tweens::Kill("pop"), i == 1 ? 0 : 1);
        // The sequence gets its id before its items, and one kill ends it together with both of
        // them.
        pops.push_back(Tweens::NewSequence()
                           .SetId("pop")
                           .Append(Tweens::DoMove(t, {static_cast<float>(i), 0, 0}, 0.25f))
                           .Append(Tweens::DoScale(t, 2.0f, 0.25f)));
    }
    // One fill and one sequence: the two tweens inside the sequence do not count as active by
    // themselves.
    EXPECT_EQ(Tweens::ActiveCount(), 2);
    for (int i = 0; i < 49; ++i) {
        EXPECT_FALSE(fills[i].IsActive()) << i;
        EXPECT_FALSE(pops[i].IsActive()) << i;
    }
    // Enough for the fill of 0.5 s and for the two sequence items of 0.25 s each.
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(value, 50.0f);
    EXPECT_EQ(t.Position(), Vector3(50, 0, 0));
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    // The slots of the ended tweens are free again and their handles still read them as ended.
    Tween next = Linear(1, 1);
    EXPECT_TRUE(next.IsActive());
    EXPECT_FALSE(fills.back().IsActive());
    EXPECT_FALSE(pops.front().IsActive());
}

TEST_F(TweenTest, AKillByIdFindsEveryRunningTweenOfTheIdWhateverEndedBefore) {
    // Twenty tweens under one id, ending one after another and some killed by handle or by another id: the
    // id's list must lose each as it ends, in any order, and keep the rest.
    std::vector<float> values(20, 0.0f);
    std::vector<Tween> tweens;
    for (int i = 0; i < 20; ++i) {
        // Points into the vector, which keeps its size for the whole test, so the address stays
        // valid for both lambdas.
        float* v = &values[i];
        // The remainder gives lengths of one to five steps, four tweens of each, so that they
        // leave the list at different times and from different places in it.
        tweens.push_back(Tweens::To<float>([v] { return *v; }, [v](const float& x) { *v = x; }, 1.0f,
                                           Step * static_cast<float>(1 + i % 5))
                             .SetId("crowd"));
    }
    tweens[7].Kill();
    // Changing the id must also take the tween off the old list. It has three steps to run and so
    // is still alive when it is killed by its new id.
    tweens[12].SetId("moved");
    Frames(2, Step);  // those of one and two steps complete and are freed
    EXPECT_EQ(Tweens::Kill("moved"), 1);
    tweens[19].Kill();
    EXPECT_TRUE(Tweens::IsTweening("crowd"));
    // Of the twelve of three to five steps, 7, 12 and 19 went.
    EXPECT_EQ(Tweens::Kill("crowd"), 9);
    EXPECT_FALSE(Tweens::IsTweening("crowd"));
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    Frames(1, Step);
    EXPECT_EQ(Tweens::Kill("crowd"), 0);

    // The id again, on new tweens in the slots the old ones freed.
    Tween again = Linear(1, 1).SetId("crowd");
    EXPECT_EQ(Tweens::Kill("crowd"), 1);
    Tween next = Linear(1, 1).SetId("crowd");
    EXPECT_TRUE(next.IsActive());
    EXPECT_FALSE(again.IsActive());
    EXPECT_TRUE(Tweens::IsTweening("crowd"));
    // A tween added to a sequence is the sequence's: its own id no longer ends it.
    Tweens::NewSequence().SetId("holder").Append(next);
    // Appending hands the tween to the sequence before any frame has run, so the id has to be free
    // at once.
    EXPECT_FALSE(Tweens::IsTweening("crowd"));
    EXPECT_EQ(Tweens::Kill("crowd"), 0);
    EXPECT_EQ(Tweens::Kill("holder"), 1);
    EXPECT_FALSE(next.IsActive());
}

TEST_F(TweenTest, AKillByIdFromACallbackInTheStepEndsTheTweensOfTheIdBeforeAndAfterIt) {
    // The second of three tweens under one id kills the id on its first step and starts another under it,
    // which waits for the next frame.
    float first = 0, third = 0;
    // The creation order matters: the first tween steps before the one that kills and the third
    // would step after it. The checks on their values depend on this.
    Tween a = Tweens::To<float>([&] { return first; }, [&](const float& v) { first = v; }, 1.0f, 1.0f).SetId(5);
    Tween b = Linear(1, 1).SetId(5);
    Tween c = Tweens::To<float>([&] { return third; }, [&](const float& v) { third = v; }, 1.0f, 1.0f).SetId(5);
    Tween started;
    b.OnUpdate([&] {
        if (started.IsActive()) return;
        // The count includes the tween whose callback is running, along with the one already
        // stepped and the one still to come.
        EXPECT_EQ(Tweens::Kill(5), 3);
        // Started after the kill, so it is not among the three. Its id is the same, and the final
        // kill finds just this one.
        started = Linear(2, 1).SetId(5);
    });
    Frames(1, Step);
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    EXPECT_FALSE(c.IsActive());
    EXPECT_GT(first, 0.0f) << "it stepped before the kill";
    EXPECT_EQ(third, 0.0f) << "killed before its step";
    EXPECT_TRUE(started.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 1);
    EXPECT_EQ(Tweens::Kill(5), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(TweenTest, DelayedCallsAndFloats) {
    int calls = 0;
    Tweens::DelayedCall(0.5f, [&] { ++calls; });
    Tweens::DelayedCall(0.5f, [&] { ++calls; }, true);
    Time::SetTimeScale(0);
    Seconds(0.5f);
    EXPECT_EQ(calls, 1);  // only the one that ignores the time scale: the default is scaled time
    Time::SetTimeScale(1);
    // The scaled call had gained no time at scale 0, so it needs its full half second now.
    Seconds(0.5f);
    EXPECT_EQ(calls, 2);

    std::vector<float> seen;
    Tweens::Float(10, 20, 0.5f, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear);
    Seconds(0.5f);
    // Four frames each add a quarter of the distance, 2.5. The first reported value is 12.5 and
    // not the start of 10, since nothing is reported before a step.
    EXPECT_EQ(seen, (std::vector<float>{12.5f, 15.0f, 17.5f, 20.0f}));
}

TEST_F(TweenTest, ColoursAndZeroDurations) {
    Color c(1, 0, 0, 1);
    Tweens::To<Color>([&] { return c; }, [&](const Color& v) { c = v; }, Color(0, 0, 1, 0), 0.5f)
        .SetEase(Ease::Linear);
    // Halfway, red and alpha have both gone from 1 to 0.5, so alpha is blended like the other
    // channels.
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(c.r, 0.5f);
    EXPECT_FLOAT_EQ(c.a, 0.5f);

    bool completed = false;
    Linear(3, 0).OnComplete([&] { completed = true; });
    // One frame must be enough both to write the end value and to complete, whatever the length of
    // the frame.
    Frames(1, Step);
    EXPECT_EQ(value, 3.0f);
    EXPECT_TRUE(completed);
}

TEST_F(TweenTest, ErrorsInGameCodeAreLoggedAndEndOnlyWhatFailed) {
    int completions = 0;
    // An exception from an update callback is logged, but the tween carries on to its completion.
    Linear(1, 0.25f).OnUpdate([] { throw ArgumentException("bad update"); }).OnComplete([&] { ++completions; });
    // Here the setter itself throws. A tween that cannot write its value is ended, long before its
    // full second is over.
    Tween broken = Tweens::To<float>([] { return 0.0f; }, [](const float&) { throw InvalidOperationException("no"); },
                                     1.0f, 1.0f);
    Seconds(0.25f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "bad update"));
    // The log entry has to name the type of the exception, as its short message alone would say
    // little.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "InvalidOperationException"));
    EXPECT_FALSE(broken.IsActive());
}
