/*
 * Builds timelines out of tweens, intervals and callbacks, steps them frame by frame and checks
 * the values and the order of callbacks at known times. To makes float tweens that write x or y,
 * Note makes callbacks that append a name to events, and Seconds turns a time into whole frames. A
 * test normally finishes its sequence before the first frame, because a sequence that has started
 * refuses further items. Ends by kill, by a destroyed target and by completion are told apart
 * through events, the handle and the error log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

// An eighth is exact in binary, so summed frame times land exactly on the item borders and no
// callback slips into the next frame.
constexpr float Step = 0.125f;

class SequenceTest : public EngineTest {
protected:
    // Rounds to the nearest whole frame: 0.25 gives 2 frames, while 0.3 would also give 2, so
    // times should be multiples of Step.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / Step + 0.5f), Step); }

    // A linear tween of one of the test's values.
    Tween To(float& target, float end, float duration) {
        // Both lambdas hold the target by reference, so the float has to outlive the tween.
        return Tweens::To<float>([&target] { return target; }, [&target](const float& v) { target = v; }, end,
                                 duration)
            .SetEase(Ease::Linear);
    }
    std::function<void()> Note(const char* what) {
        // Only the pointer is kept until the callback runs, so pass string literals. The copy into
        // a string happens at the call.
        return [this, what] { events.push_back(what); };
    }

    float x = 0;
    float y = 0;
    std::vector<std::string> events;
};

}  // namespace

TEST_F(SequenceTest, AppendJoinIntervalCallbackAndInsertMakeOneTimeline) {
    // The layout is x up from 0 to 1 s with y joined at 0, a gap to 1.5 s, the callback there,
    // then x down until 2 s. The inserted callback sits at 0.25 s and adds no length.
    Sequence s = Tweens::NewSequence()
                     .Append(To(x, 1, 1).OnComplete(Note("x done")))
                     .Join(To(y, 2, 0.5f))
                     .AppendInterval(0.5f)
                     .AppendCallback(Note("callback"))
                     .Append(To(x, 0, 0.5f))
                     .InsertCallback(0.25f, Note("inserted"))
                     .OnComplete(Note("complete"));
    EXPECT_FLOAT_EQ(s.Duration(), 2.0f);

    struct Sample {
        float at;
        float x, y;
        std::vector<std::string> events;
    };
    // Each row lists all events so far, not just the new ones. At 0.25 s y is halfway through its
    // 0.5 s, hence 1 of 2.
    const Sample samples[] = {
        {0.25f, 0.25f, 1.0f, {"inserted"}},
        {0.5f, 0.5f, 2.0f, {"inserted"}},
        {1.0f, 1.0f, 2.0f, {"inserted", "x done"}},
        {1.5f, 1.0f, 2.0f, {"inserted", "x done", "callback"}},
        {1.75f, 0.5f, 2.0f, {"inserted", "x done", "callback"}},
        {2.0f, 0.0f, 2.0f, {"inserted", "x done", "callback", "complete"}},
    };
    float now = 0;
    for (const Sample& sample : samples) {
        // Sample times are absolute, so only the difference to the previous row is played.
        Seconds(sample.at - now);
        now = sample.at;
        SCOPED_TRACE(now);
        EXPECT_FLOAT_EQ(x, sample.x);
        EXPECT_FLOAT_EQ(y, sample.y);
        EXPECT_EQ(events, sample.events);
    }
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, LaterItemsCaptureTheirStartWhenTheTimelineReachesThem) {
    // The second tween starts from where the first left the value, not from where it was when built.
    Tweens::NewSequence().Append(To(x, 4, 0.5f)).Append(To(x, 2, 0.5f)).SetDelay(0.25f);
    Seconds(0.25f);
    EXPECT_EQ(x, 0.0f);
    // This reaches 0.25 s into the second tween, halfway from 4 to 2. A start captured at build
    // time would be 0 and give 1 here.
    Seconds(0.75f);
    EXPECT_FLOAT_EQ(x, 3.0f);
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(x, 2.0f);
}

TEST_F(SequenceTest, RestartingLoopsRewindAndRunTheCallbackAtTheStartEachTime) {
    int starts = 0;
    int steps = 0;
    Tweens::NewSequence()
        .AppendCallback([&] { ++starts; })
        .Append(To(x, 1, 0.5f))
        .Append(To(x, 3, 0.5f))
        .SetLoops(3)
        .OnStepComplete([&] { ++steps; });
    // Four samples make one loop of 1 s. The sample on a loop's end shows 3, before the rewind to
    // 0 is seen, and the thirteenth shows that the value holds after the last loop.
    const std::vector<float> expected = {0.5f, 1, 2, 3, 0.5f, 1, 2, 3, 0.5f, 1, 2, 3, 3};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        Seconds(0.25f);
        EXPECT_FLOAT_EQ(x, expected[i]) << "after " << (i + 1) * 0.25f << " s";
    }
    EXPECT_EQ(starts, 3);
    EXPECT_EQ(steps, 3);
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackwards) {
    std::vector<float> calls;
    Tweens::NewSequence()
        .Append(To(x, 1, 0.5f))
        .AppendCallback([&] { calls.push_back(x); })
        .Append(To(x, 3, 0.5f))
        .SetLoops(2, LoopType::Yoyo);
    // The first four samples go forward and the next four mirror them down to 0. The last one
    // checks that nothing moves after the end.
    const std::vector<float> expected = {0.5f, 1, 2, 3, 2, 1, 0.5f, 0, 0};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        Seconds(0.25f);
        EXPECT_FLOAT_EQ(x, expected[i]) << "after " << (i + 1) * 0.25f << " s";
    }
    // The callback in the middle is passed once each way.
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(SequenceTest, IncrementalLoopsCarryRelativeTweensOn) {
    Tweens::NewSequence().Append(To(x, 1, 0.5f).SetRelative()).Append(To(y, 2, 0.5f).SetRelative()).SetLoops(
        3, LoopType::Incremental);
    // Three loops of 1 s add 1 to x and 2 to y each time, since each loop starts from where the
    // one before left off.
    Seconds(3.0f);
    EXPECT_FLOAT_EQ(x, 3.0f);
    EXPECT_FLOAT_EQ(y, 6.0f);
}

TEST_F(SequenceTest, AKillMidWayLeavesValuesAndRunsNoCallback) {
    Sequence s = Tweens::NewSequence()
                     .Append(To(x, 1, 1).OnComplete(Note("item")))
                     .AppendCallback(Note("callback"))
                     .Append(To(y, 1, 1))
                     .SetId("fade")
                     .OnComplete(Note("complete"))
                     .OnStepComplete(Note("step"));
    Seconds(0.5f);
    // The count is 1 because the sequence is killed as one; the tweens inside it are not counted.
    EXPECT_EQ(Tweens::Kill("fade"), 1);
    EXPECT_FALSE(s.IsActive());
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_EQ(y, 0.0f);
    EXPECT_TRUE(events.empty());
}

TEST_F(SequenceTest, ACallbackThatKillsItsOwnSequenceEndsItThere) {
    Sequence s = Tweens::NewSequence().SetId(9);
    s.Append(To(x, 1, 0.5f))
        .AppendCallback([&] {
            Note("killing")();
            // The next callback is due at the same 0.5 s, so the kill has to stop the walk through
            // the timeline within this very step.
            Tweens::Kill(9);
        })
        .AppendCallback(Note("after"))
        .Append(To(y, 1, 0.5f))
        .OnComplete(Note("complete"));
    Seconds(1.5f);
    EXPECT_EQ(events, std::vector<std::string>{"killing"});
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_EQ(y, 0.0f);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(SequenceTest, UnscaledSequencesRunAtTimeScaleZero) {
    Tweens::NewSequence().AppendInterval(0.25f).Append(To(x, 1, 0.5f)).SetUpdate(true);
    Tweens::NewSequence().Append(To(y, 1, 0.5f));
    Time::SetTimeScale(0);
    // The interval uses 0.25 s of unscaled time, and the other 0.25 s is half of the tween.
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_EQ(y, 0.0f);
}

TEST_F(SequenceTest, ADestroyedTargetInsideEndsTheSequenceSilently) {
    GameObject* go = GameObject::Create("Icon");
    Sequence s = Tweens::NewSequence()
                     .Append(Tweens::DoScale(go->GetTransform(), 2.0f, 1.0f))
                     .Join(To(x, 1, 1))
                     .OnComplete(Note("complete"));
    Seconds(0.25f);
    // Only the scale tween belongs to this object. The joined tween of x could go on by itself,
    // but it has to end with the sequence.
    Object::Destroy(go);
    Seconds(1.0f);
    EXPECT_FALSE(s.IsActive());
    EXPECT_TRUE(events.empty());
    EXPECT_LT(x, 1.0f);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(SequenceTest, SequencesNestAndPrependShiftsTheTimeline) {
    Sequence inner = Tweens::NewSequence().Append(To(y, 1, 0.5f)).AppendCallback(Note("inner"));
    // Two prepends of 0.25 s push the earlier items back by 0.5 s: a gap, x to -1 from 0.25, x to
    // 1 from 0.5, and inner from 1 to 1.5 s. Insert comes after them, so its time 0 is the start
    // of the finished timeline and is not shifted.
    Sequence outer = Tweens::NewSequence()
                         .Append(To(x, 1, 0.5f))
                         .Append(inner)
                         .Prepend(To(x, -1, 0.25f))
                         .PrependInterval(0.25f)
                         .Insert(0, To(y, -1, 0.25f))
                         .OnComplete(Note("outer"));
    EXPECT_FLOAT_EQ(outer.Duration(), 1.5f);
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(y, -1.0f);
    EXPECT_EQ(x, 0.0f);
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(x, -1.0f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_FLOAT_EQ(y, -1.0f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(y, 1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"inner", "outer"}));
}

TEST_F(SequenceTest, ItemsThatCannotJoinAreRefusedWithAnError) {
    Tween running = To(x, 1, 1);
    // Gives the tween two frames so that it counts as started. The held tween is made after this
    // and has not begun when it is appended.
    Seconds(0.25f);
    Sequence first = Tweens::NewSequence();
    struct Case {
        const char* name;
        std::function<void()> act;
    };
    Tween held = To(y, 1, 1);
    first.Append(held);
    const Case cases[] = {
        {"a tween that has started", [&] { Tweens::NewSequence().Append(running); }},
        {"a tween held by another sequence", [&] { Tweens::NewSequence().Append(held); }},
        {"a sequence into itself", [&] { first.Append(first); }},
        {"anything into a sequence that started", [&] {
             Sequence started = Tweens::NewSequence().AppendInterval(1);
             Seconds(0.125f);
             started.AppendCallback([] {});
         }},
    };
    for (const Case& c : cases) {
        // Cleared for each case so that the count of one error belongs to this case alone.
        log.Clear();
        c.act();
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << c.name;
    }
    log.Clear();
    // An empty handle refers to no tween, which earns a warning instead of an error.
    Tween ended;
    first.Append(ended);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(SequenceTest, PopupScalesToThePeakAndBack) {
    // The scale pop of a currency icon: out-sine to 1.35 over a third, then back over two thirds.
    Transform& icon = GameObject::Create("Icon")->GetTransform();
    const float d = 0.3f;
    Tweens::NewSequence()
        .Append(Tweens::DoScale(icon, 1.5f, d / 3).SetEase(Ease::OutSine))
        .Append(Tweens::DoScale(icon, 1.0f, (d + d) / 3).SetEase(Ease::OutSine));
    // With d at 0.3 the way up takes 0.1 s, two of these frames, and the way back 0.2 s, four of
    // them. Step does not divide these times, so Seconds is not used.
    Frames(2, 0.05f);
    EXPECT_NEAR(icon.LocalScale().x, 1.5f, 1e-4f);
    Frames(4, 0.05f);
    EXPECT_NEAR(icon.LocalScale().x, 1.0f, 1e-4f);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}
