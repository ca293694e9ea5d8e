/*
 * Checks two countdown timers, one counting frame time and one tied to the clock, together with
 * the view that shows the time left. A timer is loaded from JSON after SetUp has registered the
 * routine runner and the save manager with the service locator. The clock-based timer saves its
 * start time and duration under keys built from its id, so a second timer with the same id takes
 * over the countdown. Tests subscribe to a timer only after loading it and so miss what its first
 * enable raises.
 */
#include <string>
#include <type_traits>

#include <fmt/format.h>

#include "TemporaryDataDirectory.h"
#include "UI/UIFixture.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/TextLabel.h"
#include "game/AssetsHyperCasualTemplate/Timer/Scripts/Timer.h"
#include "game/AssetsHyperCasualTemplate/Timer/Scripts/TimerRealtime.h"
#include "game/GameScripts/Services/RoutineRunner/RoutineRunner.h"
#include "game/GameScripts/Services/SaveLoadManager/SaveLoadManager.h"

namespace {

// A timer with one view on a child label; a realtime timer's id is its document id too.
std::string TimerDocument(const char* type, int id, bool useGlobalUpdate) {
    // The id and the update flag go only to the realtime type. Its id shares one number space with
    // the document's objects, so a test has to avoid 1002 and 1003. fmt prints the bool as true or
    // false, which is valid JSON, and the doubled braces below come out as single ones.
    const std::string realtime = std::string(type) == "TimerRealtime"
                                     ? fmt::format(R"(, "id": {}, "useGlobalUpdate": {})", id, useGlobalUpdate)
                                     : std::string();
    return fmt::format(R"({{"objects": [{{"name": "Timer",
        "components": [{{"type": "{}", "timerViews": [1002]{}}}],
        "children": [{{"name": "View", "components": [{{"type": "TimerView", "id": 1002, "timeTextField": 1003}},
                                                      {{"type": "TextLabel", "id": 1003}}]}}]}}]}})",
                       type, realtime);
}

// Counts of a timer's events.
struct Raised {
    int ticks = 0;
    int finished = 0;
};

}  // namespace

class TimerTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        auto* services = &locator->GetGameObject();
        runner = engine::GameObject::Create("runner", &services->GetTransform())->AddComponent<RoutineRunner>();
        saveLoad = engine::GameObject::Create("save", &services->GetTransform())->AddComponent<SaveLoadManager>();
        // The runner goes in under its interface type, the save manager under its own class.
        locator->RegisterService<IRoutineRunner>(static_cast<IRoutineRunner*>(runner));
        locator->RegisterService<SaveLoadManager>(saveLoad);
    }

    template <class T>
    T& Make(int id = 7, bool useGlobalUpdate = false) {
        return LoadComponent<T>(TimerDocument(std::is_same_v<T, Timer> ? "Timer" : "TimerRealtime", id, useGlobalUpdate));
    }
    // The counters are captured by reference, so raised has to stay alive while the timer raises
    // events. Events from before this call are not counted.
    static Raised& Count(CountdownTimer& timer, Raised& raised) {
        timer.OnTick().Subscribe([&raised] { ++raised.ticks; });
        timer.OnFinished().Subscribe([&raised] { ++raised.finished; });
        return raised;
    }
    static std::string Shown(CountdownTimer& timer) {
        return timer.GetGameObject().GetComponentInChildren<engine::TextLabel>()->Text();
    }
    // The game closed: the timer saves on the loss of focus and goes, and the next run reads the file afresh.
    void Close(TimerRealtime& timer) {
        engine::World::Get().RaiseApplicationFocus(false);
        engine::GameObject::Destroy(&timer.GetGameObject());
        Frames(1);
        // Comes last, after the save is written and the timer is gone, so that the next load
        // cannot be answered from memory.
        engine::SaveStore::ResetDefault();
    }

    TemporaryDataDirectory data;
    RoutineRunner* runner = nullptr;
    SaveLoadManager* saveLoad = nullptr;
};

TEST_F(TimerTest, TheCountdownFinishesOneFrameAfterReachingZeroAndAtOnceWhenStartedAtZero) {
    Timer& timer = Make<Timer>();
    Raised raised;
    Count(timer, raised);

    timer.StartCountdown(0);
    EXPECT_EQ(raised.finished, 1) << "a countdown from 0 finishes when it starts";
    EXPECT_EQ(raised.ticks, 0);

    timer.StartCountdown(0.05f);
    EXPECT_EQ(raised.ticks, 1) << "the first step runs at once";
    int frames = 0;
    // The cap of 10 keeps a timer that never reaches 0 from hanging the test.
    while (timer.CurrentRemainingTimeSeconds() > 0 && frames < 10) {
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(frames, 3) << "three frames of 1/60 s";
    const int ticks = raised.ticks;
    // This 1 is left over from the countdown started at 0.
    EXPECT_EQ(raised.finished, 1) << "not in the frame that reached 0";
    Frames(1);
    EXPECT_EQ(raised.finished, 2) << "but in the next, without a tick";
    EXPECT_EQ(raised.ticks, ticks);
    EXPECT_EQ(Shown(timer), "00:00");
    Frames(5);
    EXPECT_EQ(raised.finished, 2) << "once";
}

TEST_F(TimerTest, PauseAndResetTimeStopTheCountdownAndKeepTheTimeAndTheViews) {
    for (bool reset : {false, true}) {
        SCOPED_TRACE(reset ? "ResetTime" : "Pause");
        Timer& timer = Make<Timer>();
        timer.StartCountdown(90);
        Frames(30);
        // 30 frames take 0.5 s off 90, and 89.5 is shown rounded down as 01:29.
        const float left = timer.CurrentRemainingTimeSeconds();
        EXPECT_NEAR(left, 89.5f, 0.02f);
        EXPECT_EQ(Shown(timer), "01:29");
        if (reset) timer.ResetTime();
        else timer.Pause();
        Frames(120);
        EXPECT_FLOAT_EQ(timer.CurrentRemainingTimeSeconds(), left);
        EXPECT_EQ(Shown(timer), "01:29");

        // 3725.5 s is 1 h, 2 min and 5 s with the half dropped; the shorter time above was shown
        // without hours.
        timer.SetTime(3725.5f);
        EXPECT_EQ(Shown(timer), "01:02:05") << "SetTime shows the time";
        Frames(60);
        EXPECT_FLOAT_EQ(timer.CurrentRemainingTimeSeconds(), 3725.5f) << "and starts nothing";
        engine::GameObject::Destroy(&timer.GetGameObject());
        Frames(1);
    }
}

TEST_F(TimerTest, ARealtimeCountdownResumesFromTheClockWhenTheGameOpensAgain) {
    struct Case {
        const char* name;
        double closedAfter;   // seconds of play before the game closes
        double reopenAfter;   // seconds the clock moves while it is closed (negative: set back)
        float expectedLeft;   // seconds left at the next enable
        int finishedAtEnable;
    };
    // Of ten seconds, 4 played and 3 closed leave 3. With 60 closed the countdown is long over, so
    // the enable itself reports the finish.
    const Case cases[] = {
        {"resumed", 4, 3, 3, 0},
        {"lapsed while closed", 4, 60, 0, 1},
        {"clock set back", 4, -100, 10, 0},  // no time counts as passed: the whole duration, never more
    };
    // A new id per case keeps one case from resuming the countdown saved by another.
    int id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TimerRealtime& first = Make<TimerRealtime>(id);
        first.StartCountdownSeconds(10);
        Frames(static_cast<int>(c.closedAfter * 60));
        Close(first);
        // The clock counts 1e7 ticks to the second.
        clock->SetUtcTicks(clock->UtcTicks() + static_cast<std::int64_t>(c.reopenAfter * 1e7));

        TimerRealtime& second = Make<TimerRealtime>(id);
        Raised raised;
        Count(second, raised);
        // Enabling it again is what resumes it; the first enable ran before anyone listened.
        second.GetGameObject().SetActive(false);
        second.GetGameObject().SetActive(true);
        EXPECT_NEAR(second.CurrentRemainingTimeSeconds(), c.expectedLeft, 0.05f);
        EXPECT_EQ(raised.finished, c.finishedAtEnable);
        EXPECT_EQ(second.IsActive(), c.finishedAtEnable == 0);
        if (c.finishedAtEnable) {
            EXPECT_EQ(Shown(second), "00:00");
        } else {
            EXPECT_NEAR(second.DurationSeconds(), c.expectedLeft, 0.05f) << "re-based: the time left from now";
            EXPECT_EQ(second.CountdownStartTime(), engine::DateTime::UtcNow());
        }
        engine::GameObject::Destroy(&second.GetGameObject());
        Frames(1);
        ++id;
    }
}

TEST_F(TimerTest, ATimerWithNothingSavedOrAnUnusableDurationIsFinishedAtItsFirstEnable) {
    // A key is the type name, the id and the field. Id 3 has nothing saved and id 8 a negative
    // duration; both end up with a duration of 0, but only id 8 earns a warning.
    saveLoad->Save("TimerRealtime8.Duration", -5.0f);
    saveLoad->Save("TimerRealtime8.StartTime", engine::DateTime::UtcNow());
    for (int id : {3, 8}) {
        SCOPED_TRACE(id);
        TimerRealtime& timer = Make<TimerRealtime>(id, false);
        EXPECT_FLOAT_EQ(timer.DurationSeconds(), 0);
        EXPECT_FALSE(timer.IsActive());
        EXPECT_TRUE(timer.IsCountdownCompleted());
        EXPECT_EQ(Shown(timer), "00:00") << "reported finished at the enable";
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << "the negative duration is named";
}

TEST_F(TimerTest, HoursAreTurnedIntoSecondsAndTheKeysHoldTheStartAndTheDuration) {
    TimerRealtime& timer = Make<TimerRealtime>(42);
    timer.StartCountdownHours(0.5f);
    EXPECT_FLOAT_EQ(timer.DurationSeconds(), 1800);
    EXPECT_EQ(Shown(timer), "30:00");
    Frames(1);
    // One frame leaves about 1799.98 s, which rounds down to 29:59.
    EXPECT_EQ(Shown(timer), "29:59");
    engine::World::Get().RaiseApplicationFocus(false);
    EXPECT_FLOAT_EQ(saveLoad->Load("TimerRealtime42.Duration", 0.0f), 1800);
    EXPECT_EQ(saveLoad->Load("TimerRealtime42.StartTime", engine::DateTime()), timer.CountdownStartTime());
    // No frame runs from here on, so completion is judged from the clock alone. With the frame
    // above, about 1799.02 s have passed, and one second later 1800.02.
    clock->Advance(1799);
    EXPECT_FALSE(timer.IsCountdownCompleted());
    clock->Advance(1);
    EXPECT_TRUE(timer.IsCountdownCompleted());
}

TEST_F(TimerTest, OnTheRunnerTheCountdownGoesOnWhileInactiveAndEndsWithTheTimer) {
    // On the runner the countdown takes a step in each of the 60 frames although the object is
    // inactive; otherwise it stops with the object. The step run by the start itself is not
    // counted, as Count subscribes after it.
    struct Case {
        bool useGlobalUpdate;
        int ticksWhileInactive;
    };
    for (Case c : {Case{true, 60}, Case{false, 0}}) {
        SCOPED_TRACE(c.useGlobalUpdate ? "global" : "own");
        TimerRealtime& timer = Make<TimerRealtime>(5, c.useGlobalUpdate);
        timer.StartCountdownSeconds(30);
        Raised raised;
        Count(timer, raised);
        timer.GetGameObject().SetActive(false);
        Frames(60);
        EXPECT_EQ(raised.ticks, c.ticksWhileInactive);
        // Destroying the timer must also end a countdown that runs on the runner, which outlives
        // it.
        engine::GameObject::Destroy(&timer.GetGameObject());
        Frames(1);
        const int ticks = raised.ticks;
        Frames(10);
        EXPECT_EQ(raised.ticks, ticks) << "nothing counts for a destroyed timer";
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}
