/*
 * Runs coroutines on a scheduler whose clock the tests move by hand. Start runs a routine up to
 * its first wait; after that, setting a new time and calling ResumeDue makes one pass, which
 * resumes whatever is due. Routines write to a shared trace, so most tests compare the exact order
 * of steps and passes. The cases go through waits, nested routines, stopping from outside and
 * inside, stale handles, errors and tasks, and end with the freeing of coroutine frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/events/Exceptions.h"
#include "engine/events/Log.h"
#include "engine/routines/MainThreadQueue.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/routines/TaskCompletionSource.h"

using namespace engine;

namespace {

using Trace = std::shared_ptr<std::vector<std::string>>;

// The parameters are taken by value because a coroutine keeps them in its own frame across waits,
// where references could outlive the caller's objects. With 0 frames it has no wait and ends
// inside Start.
Routine Leaf(Trace trace, std::string name, int frames) {
    trace->push_back(name + " begins");
    for (int i = 0; i < frames; ++i) co_await NextFrame{};
    trace->push_back(name + " ends");
}

Routine WaitsOn(Trace trace, std::shared_ptr<RoutineHandle> target) {
    // This wait gives the test time to fill in the shared handle after the waiter has been
    // started. It is read only in the next pass.
    co_await NextFrame{};
    co_await *target;
    trace->push_back("waiter resumes");
}

class RoutineSchedulerTest : public testing::Test {
protected:
    // One frame of the loop: the clocks move on, then the routine pass runs.
    void Frame(double scaledStep = 0.1, double realStep = 0.1) {
        now.scaledTime += scaledStep;
        now.realTime += realStep;
        ++now.frame;
        // The new time has to be set before the pass, since the pass decides by it what is due.
        scheduler.SetNow(now);
        scheduler.ResumeDue();
    }
    // Marks each pass in the trace, numbered from the first of the test.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // The mark is written before the pass, so the lines that follow it in a trace happened
            // during that pass.
            trace->push_back("pass " + std::to_string(++passes));
            Frame();
        }
    }

    // Shared ownership lets suspended routines hold the trace as well as the fixture.
    Trace trace = std::make_shared<std::vector<std::string>>();
    int passes = 0;
    RoutineTime now;
    RoutineScheduler scheduler;
};

using Lines = std::vector<std::string>;

TEST_F(RoutineSchedulerTest, FirstStepRunsInsideStartAndTheRestOnePassPerWait) {
    RoutineHandle handle = scheduler.Start(Leaf(trace, "leaf", 2), 1);
    EXPECT_EQ(*trace, Lines{"leaf begins"});
    EXPECT_TRUE(handle);
    EXPECT_TRUE(scheduler.IsRunning(handle));
    EXPECT_EQ(scheduler.Count(), 1u);

    Frames(3);
    // The routine waits twice, so it resumes in pass 1, ends in pass 2 and leaves nothing for pass
    // 3.
    EXPECT_EQ(*trace, (Lines{"leaf begins", "pass 1", "pass 2", "leaf ends", "pass 3"}));
    EXPECT_FALSE(scheduler.IsRunning(handle));
    EXPECT_EQ(scheduler.Count(), 0u);
}

TEST_F(RoutineSchedulerTest, NothingResumesInAPassOfTheFrameItSuspendedIn) {
    scheduler.Start(Leaf(trace, "leaf", 1), 1);
    // The frame number has not moved since the routine suspended, so this pass must leave it
    // alone.
    scheduler.ResumeDue();  // the pass of the frame that started it
    EXPECT_EQ(*trace, Lines{"leaf begins"});
    Frame();
    EXPECT_EQ(*trace, (Lines{"leaf begins", "leaf ends"}));
}

// The test loop sets the pass number and the routine copies it when it resumes. A result of 0
// means that it did not resume.
struct Probe {
    int pass = 0;
    int resumedOnPass = 0;
};

struct WaitCase {
    const char* name;
    // A plain function pointer admits only lambdas without captures. This matters for coroutines,
    // since captures live in the lambda object and not in the coroutine's frame; the probe comes
    // in as a parameter instead.
    Routine (*make)(Probe*);
    // Separate steps for the two clocks allow a time scale of 0, where scaled time stands still
    // and real time goes on.
    double scaledStep;
    double realStep;
    int expectedPass;  // 0: still waiting after the last pass
};

TEST_F(RoutineSchedulerTest, EachWaitResumesOnItsPass) {
    // Even a wait that is already over takes one pass: zero, negative, a condition that holds, an
    // empty handle, a finished task. Five steps of 0.1 s end the 0.5 s wait on pass 5. As a float,
    // 0.1f is slightly more than the double 0.1, yet it must end on pass 1, so the comparison has
    // to allow for rounding.
    const std::vector<WaitCase> cases = {
        {"next frame", [](Probe* p) -> Routine { co_await NextFrame{}; p->resumedOnPass = p->pass; }, 0.1, 0.1, 1},
        {"wait of 0 s", [](Probe* p) -> Routine { co_await WaitForSeconds{0}; p->resumedOnPass = p->pass; }, 0.1,
         0.1, 1},
        {"negative wait", [](Probe* p) -> Routine { co_await WaitForSeconds{-3}; p->resumedOnPass = p->pass; }, 0.1,
         0.1, 1},
        {"0.5 s at 0.1 s frames",
         [](Probe* p) -> Routine { co_await WaitForSeconds{0.5f}; p->resumedOnPass = p->pass; }, 0.1, 0.1, 5},
        {"0.1f s at 0.1 s frames",
         [](Probe* p) -> Routine { co_await WaitForSeconds{0.1f}; p->resumedOnPass = p->pass; }, 0.1, 0.1, 1},
        {"scaled wait while the time scale is 0",
         [](Probe* p) -> Routine { co_await WaitForSeconds{0.3f}; p->resumedOnPass = p->pass; }, 0, 0.1, 0},
        {"real-time wait while the time scale is 0",
         [](Probe* p) -> Routine { co_await WaitForSecondsRealtime{0.3f}; p->resumedOnPass = p->pass; }, 0, 0.1, 3},
        {"real-time wait of 0 s",
         [](Probe* p) -> Routine { co_await WaitForSecondsRealtime{0}; p->resumedOnPass = p->pass; }, 0, 0, 1},
        {"wait until a condition that already holds",
         [](Probe* p) -> Routine { co_await WaitUntil{[] { return true; }}; p->resumedOnPass = p->pass; }, 0.1, 0.1,
         1},
        {"wait while a condition that is already false",
         [](Probe* p) -> Routine { co_await WaitWhile{[] { return false; }}; p->resumedOnPass = p->pass; }, 0.1, 0.1,
         1},
        {"wait until the third pass",
         [](Probe* p) -> Routine { co_await WaitUntil{[p] { return p->pass >= 3; }}; p->resumedOnPass = p->pass; },
         0.1, 0.1, 3},
        {"wait while before the fourth pass",
         [](Probe* p) -> Routine { co_await WaitWhile{[p] { return p->pass < 4; }}; p->resumedOnPass = p->pass; },
         0.1, 0.1, 4},
        {"wait on the empty handle",
         [](Probe* p) -> Routine { co_await RoutineHandle{}; p->resumedOnPass = p->pass; }, 0.1, 0.1, 1},
        {"wait on a task that is already done",
         [](Probe* p) -> Routine { co_await Task<int>::FromResult(1); p->resumedOnPass = p->pass; }, 0.1, 0.1, 1},
    };
    for (const WaitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own scheduler and clock, so a routine that is still waiting at the
        // end cannot affect the next case.
        RoutineScheduler local;
        RoutineTime time;
        Probe probe;
        local.Start(c.make(&probe), 1);
        // The probe's own field is the loop counter, so conditions and routines see the current
        // pass number. Start has already run the first step while it was 0.
        for (probe.pass = 1; probe.pass <= 8; ++probe.pass) {
            time.scaledTime += c.scaledStep;
            time.realTime += c.realStep;
            ++time.frame;
            local.SetNow(time);
            local.ResumeDue();
        }
        EXPECT_EQ(probe.resumedOnPass, c.expectedPass);
        // Only the scaled wait at time scale 0 is left over, and it still counts as one routine.
        EXPECT_EQ(local.Count(), c.expectedPass == 0 ? 1u : 0u);
    }
    // The main queue is shared between tests, so it is emptied here to carry nothing into the
    // next.
    MainThreadQueue::ResetMain();
}

TEST_F(RoutineSchedulerTest, WaitsMeasureFromTheTimeSetForTheFrame) {
    // The clocks start away from 0 to show that a wait counts from the current time. After three
    // passes 0.3 s have gone by, the first total past 0.25 s. A wait measured from 0 would already
    // end on pass 1.
    now = {10.0, 50.0, 7};
    scheduler.SetNow(now);
    Probe probe;
    scheduler.Start([](Probe* p) -> Routine {
        co_await WaitForSeconds{0.25f};
        p->resumedOnPass = p->pass;
    }(&probe), 1);
    for (probe.pass = 1; probe.pass <= 3; ++probe.pass) Frame(0.1, 0.1);
    EXPECT_EQ(probe.resumedOnPass, 3);
}

Routine Spawner(RoutineScheduler* scheduler, Trace trace) {
    co_await NextFrame{};
    // The new routine's first step runs inside this call, before the spawner's next line. Its own
    // wait then belongs to the next pass, not to the one in progress.
    scheduler->Start(Leaf(trace, "spawned", 1), 1);
    trace->push_back("spawner goes on");
}

TEST_F(RoutineSchedulerTest, RoutineStartedDuringAPassWaitsForTheNextPass) {
    scheduler.Start(Spawner(&scheduler, trace), 1);
    Frames(2);
    EXPECT_EQ(*trace, (Lines{"pass 1", "spawned begins", "spawner goes on", "pass 2", "spawned ends"}));
}

Routine Parent(Trace trace) {
    trace->push_back("parent begins");
    co_await Leaf(trace, "child", 2);
    trace->push_back("parent after child");
    // This child ends without a wait, but awaiting it still suspends the parent until the next
    // pass.
    co_await Leaf(trace, "instant child", 0);
    trace->push_back("parent after instant child");
}

Routine Middle(Trace trace) {
    co_await Leaf(trace, "grandchild", 1);
    trace->push_back("middle ends");
}

Routine Outer(Trace trace) {
    co_await Middle(trace);
    trace->push_back("outer ends");
}

TEST_F(RoutineSchedulerTest, ParentGoesOnInThePassItsChildEnds) {
    scheduler.Start(Parent(trace), 1);
    // The child counts as a routine of its own beside its parent.
    EXPECT_EQ(scheduler.Count(), 2u);
    Frames(3);
    // The parent goes on in pass 2, right after its child ends, and starts the instant child in
    // that same pass. Its last line comes only in pass 3.
    EXPECT_EQ(*trace, (Lines{"parent begins", "child begins", "pass 1", "pass 2", "child ends", "parent after child",
                             "instant child begins", "instant child ends", "pass 3", "parent after instant child"}));
    EXPECT_EQ(scheduler.Count(), 0u);
}

TEST_F(RoutineSchedulerTest, EndsRippleUpANestingInOnePass) {
    scheduler.Start(Outer(trace), 1);
    EXPECT_EQ(scheduler.Count(), 3u);
    Frames(1);
    // One pass carries the end of the innermost routine through both levels above it, instead of
    // costing a pass for each level.
    EXPECT_EQ(*trace, (Lines{"grandchild begins", "pass 1", "grandchild ends", "middle ends", "outer ends"}));
    EXPECT_EQ(scheduler.Count(), 0u);
}

TEST_F(RoutineSchedulerTest, WaitingOnAHandle) {
    // Already finished: the waiter still waits for the next pass.
    auto finished = std::make_shared<RoutineHandle>(scheduler.Start(Leaf(trace, "quick", 0), 1));
    scheduler.Start([](Trace t, std::shared_ptr<RoutineHandle> target) -> Routine {
        co_await *target;
        t->push_back("waiter resumes");
    }(trace, finished), 1);
    EXPECT_EQ(*trace, (Lines{"quick begins", "quick ends"}));
    Frames(1);
    EXPECT_EQ(trace->back(), "waiter resumes");

    // Still running, and started after the waiter: the waiter resumes in the pass where it ends.
    trace->clear();
    // The waiter is started while this handle is still empty and the real one is stored right
    // after. That works because WaitsOn reads it only after its first wait.
    auto later = std::make_shared<RoutineHandle>();
    scheduler.Start(WaitsOn(trace, later), 1);
    *later = scheduler.Start(Leaf(trace, "target", 3), 1);
    Frames(3);
    // The target waits three times, so it ends in the third of these passes, numbered 4 because
    // the count goes on from the first half of the test.
    EXPECT_EQ(*trace, (Lines{"target begins", "pass 2", "pass 3", "pass 4", "target ends", "waiter resumes"}));
}

TEST_F(RoutineSchedulerTest, StoppingARoutineWakesItsWaiterInTheNextPass) {
    auto target = std::make_shared<RoutineHandle>(scheduler.Start(Leaf(trace, "target", 10), 1));
    scheduler.Start(WaitsOn(trace, target), 1);
    Frames(1);
    scheduler.Stop(*target);
    // Stop does not resume the waiter itself; the trace is unchanged until the next pass.
    EXPECT_EQ(*trace, (Lines{"target begins", "pass 1"}));
    Frames(1);
    EXPECT_EQ(trace->back(), "waiter resumes");
}

TEST_F(RoutineSchedulerTest, StoppingAParentStopsTheChildItWaitsOn) {
    RoutineHandle parent = scheduler.Start(Parent(trace), 1);
    EXPECT_EQ(scheduler.Count(), 2u);
    // The child is removed together with the parent, so the count drops from 2 to 0 and "child
    // ends" is not written.
    scheduler.Stop(parent);
    EXPECT_EQ(scheduler.Count(), 0u);
    Frames(3);
    EXPECT_EQ(*trace, (Lines{"parent begins", "child begins", "pass 1", "pass 2", "pass 3"}));
}

TEST_F(RoutineSchedulerTest, RoutineStoppedEarlierInAPassIsNotResumed) {
    auto victim = std::make_shared<RoutineHandle>();
    scheduler.Start([](RoutineScheduler* s, std::shared_ptr<RoutineHandle> target) -> Routine {
        co_await NextFrame{};
        // Both routines are due in this pass and the stopper, started first, runs first. The pass
        // must therefore check that a routine is still alive just before resuming it.
        s->Stop(*target);
    }(&scheduler, victim), 1);
    *victim = scheduler.Start(Leaf(trace, "victim", 1), 1);
    Frames(2);
    EXPECT_EQ(*trace, (Lines{"victim begins", "pass 1", "pass 2"}));
    EXPECT_EQ(scheduler.Count(), 0u);
}

Routine StopsItself(RoutineScheduler* scheduler, std::shared_ptr<RoutineHandle> self, Trace trace) {
    // The handle is stored only once Start has returned, so the routine must wait once before it
    // can use it.
    co_await NextFrame{};
    scheduler->Stop(*self);
    // The second call finds the routine already stopped and must do nothing.
    scheduler->Stop(*self);
    trace->push_back(scheduler->IsRunning(*self) ? "still running" : "stopped");
    // The wait is where the stopped routine ends, so the child's first step does not run either.
    co_await Leaf(trace, "child of a stopped routine", 1);
    trace->push_back("after the next wait");
}

TEST_F(RoutineSchedulerTest, StopFromInsideEndsTheRoutineAtItsNextWait) {
    auto self = std::make_shared<RoutineHandle>();
    *self = scheduler.Start(StopsItself(&scheduler, self, trace), 1);
    Frames(3);
    // The rest of the step runs; what it awaited next never starts, and nothing after it runs.
    EXPECT_EQ(*trace, (Lines{"pass 1", "stopped", "pass 2", "pass 3"}));
    EXPECT_EQ(scheduler.Count(), 0u);
}

// A child whose step stops the parent that awaits it, as a completion that replaces its owner does.
Routine StopsItsParent(RoutineScheduler* scheduler, std::shared_ptr<RoutineHandle> parent, Trace trace) {
    // The string lives in the child's frame and is read after the parent is stopped. Freeing the
    // child at once, while its step is still running, would leave that read without valid memory.
    const std::string local = "the child's step goes on";
    co_await NextFrame{};
    scheduler->Stop(*parent);
    trace->push_back(local);
    co_await NextFrame{};
    trace->push_back("child after the next wait");
}

Routine AwaitsAStopper(RoutineScheduler* scheduler, std::shared_ptr<RoutineHandle> self, Trace trace) {
    // The parent is suspended when it is stopped, so this text does not reach the trace.
    const std::string local = "parent after its child";
    co_await StopsItsParent(scheduler, self, trace);
    trace->push_back(local);
}

TEST_F(RoutineSchedulerTest, AChildThatStopsItsParentEndsBothAtTheEndOfItsStep) {
    auto parent = std::make_shared<RoutineHandle>();
    *parent = scheduler.Start(AwaitsAStopper(&scheduler, parent, trace), 1);
    Frames(3);
    // The child finishes the step it is in and then ends at its next wait, so passes 2 and 3 are
    // empty.
    EXPECT_EQ(*trace, (Lines{"pass 1", "the child's step goes on", "pass 2", "pass 3"}));
    EXPECT_FALSE(scheduler.IsRunning(*parent));
    EXPECT_EQ(scheduler.Count(), 0u);
}

Routine StopsItsOwner(RoutineScheduler* scheduler, Trace trace) {
    co_await NextFrame{};
    // 7 is the owner this routine runs under, so it stops itself along with the others and ends at
    // its next wait.
    scheduler->StopAllOf(7);
    // Owner 0 stands for routines without an owner, and this call leaves them running.
    scheduler->StopAllOf(0);
    trace->push_back("stopper finishes its step");
    co_await NextFrame{};
    trace->push_back("stopper after the next wait");
}

TEST_F(RoutineSchedulerTest, StopAllOfFromInsideStopsTheOwnersRoutinesAndTheirChildren) {
    RoutineHandle stopper = scheduler.Start(StopsItsOwner(&scheduler, trace), 7);
    scheduler.Start(Parent(trace), 7);
    RoutineHandle other = scheduler.Start(Leaf(trace, "other owner", 2), 8);
    RoutineHandle global = scheduler.Start(Leaf(trace, "global", 2), 0);
    // The lines from the first steps are dropped, so the comparison covers only what happens in
    // the passes.
    trace->clear();
    Frames(3);
    // The parent and its child under owner 7 leave no line, while the routines of owners 8 and 0
    // both end in pass 2.
    EXPECT_EQ(*trace, (Lines{"pass 1", "stopper finishes its step", "pass 2", "other owner ends", "global ends",
                             "pass 3"}));
    EXPECT_FALSE(scheduler.IsRunning(stopper));
    EXPECT_FALSE(scheduler.IsRunning(other));
    EXPECT_FALSE(scheduler.IsRunning(global));

    scheduler.Start(Leaf(trace, "global", 2), 0);
    scheduler.StopAllOf(0);
    EXPECT_EQ(scheduler.Count(), 1u);
}

TEST_F(RoutineSchedulerTest, StaleAndFinishedHandlesAreHarmless) {
    RoutineHandle finished = scheduler.Start(Leaf(trace, "quick", 0), 1);
    RoutineHandle running = scheduler.Start(Leaf(trace, "slow", 5), 1);
    // An empty handle, an id that was not handed out here and a finished routine are treated
    // alike: Stop does nothing and IsRunning is false.
    for (RoutineHandle handle : {RoutineHandle{}, RoutineHandle{987654}, finished}) {
        scheduler.Stop(handle);
        EXPECT_FALSE(scheduler.IsRunning(handle));
    }
    EXPECT_TRUE(scheduler.IsRunning(running));
    EXPECT_EQ(scheduler.Count(), 1u);

    scheduler.Clear();
    RoutineHandle next = scheduler.Start(Leaf(trace, "next", 5), 1);
    // Ids go on rising after Clear. If they started again, the old handle could match the new
    // routine, and the Stop below would end it.
    EXPECT_GT(next.id, running.id);
    EXPECT_FALSE(scheduler.IsRunning(running));
    scheduler.Stop(running);
    EXPECT_TRUE(scheduler.IsRunning(next));
}

TEST_F(RoutineSchedulerTest, EmptyRoutineIsRefused) {
    LogCapture log;
    Routine routine = Leaf(trace, "moved", 0);
    // Moving leaves the first object empty. The real coroutine sits in this one and is not
    // started, so its first step does not run and the trace stays empty.
    Routine taken = std::move(routine);
    EXPECT_FALSE(scheduler.Start(std::move(routine), 3));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "owner 3"));
    EXPECT_TRUE(trace->empty());
}

struct ErrorCase {
    const char* name;
    Routine (*make)();
    std::string debugName;
    std::vector<std::string> logged;
};

TEST_F(RoutineSchedulerTest, ErrorInAStepIsLoggedAndEndsTheRoutine) {
    const std::vector<ErrorCase> cases = {
        {"throws in the first step", []() -> Routine {
             throw InvalidOperationException("lamp is gone");
             // This line is not reached, but it makes the lambda a coroutine. Without it the
             // exception would come out of the call that creates the routine, not out of its first
             // step.
             co_return;
         },
         "Blink", {"Routine Blink #", "owner 42", "(step)", "InvalidOperationException: lamp is gone"}},
        {"throws after a wait", []() -> Routine {
             co_await NextFrame{};
             throw KeyNotFoundException("no such key");
         },
         "", {"Routine #", "owner 42", "KeyNotFoundException: no such key"}},
        {"condition throws", []() -> Routine {
             // The return type must be written out, since a lambda that only throws would be
             // deduced as void and would not fit a condition that returns bool.
             co_await WaitUntil{[]() -> bool { throw NullReferenceException("target destroyed"); }};
         },
         "Watch", {"Routine Watch", "(wait condition)", "NullReferenceException: target destroyed"}},
        {"empty condition", []() -> Routine { co_await WaitWhile{std::function<bool()>{}}; }, "", {"ArgumentNullException"}},
        {"throws something that is no exception", []() -> Routine {
             co_await NextFrame{};
             throw 42;
         },
         "", {"owner 42", "unknown error"}},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        RoutineHandle handle = scheduler.Start(c.make(), 42, c.debugName);
        // The handle is valid even when the routine failed in its first step and has already
        // ended.
        EXPECT_TRUE(handle);
        Frames(2);
        EXPECT_EQ(scheduler.Count(), 0u);
        // Exactly one error is logged, so the expected pieces of text must all stand in that one
        // message.
        ASSERT_EQ(log.Count(LogLevel::Error), 1);
        for (const std::string& text : c.logged) EXPECT_TRUE(log.Contains(LogLevel::Error, text)) << text;
    }
}

Routine Fails(Trace trace) {
    co_await NextFrame{};
    trace->push_back("child fails");
    throw InvalidOperationException("child failed");
}

TEST_F(RoutineSchedulerTest, ErrorInAChildWakesItsParentInThatPass) {
    LogCapture log;
    scheduler.Start([](Trace t) -> Routine {
        // The child's exception is logged but not thrown again here, so the parent goes on as if
        // the child had ended normally, and in the same pass.
        co_await Fails(t);
        t->push_back("parent goes on");
    }(trace), 1);
    Frames(1);
    EXPECT_EQ(*trace, (Lines{"pass 1", "child fails", "parent goes on"}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "child failed"));
}

TEST_F(RoutineSchedulerTest, AwaitedTaskGivesItsResultOrItsError) {
    LogCapture log;
    // This queue is not run in the test. The waiting routines still see their finished tasks in
    // the next pass.
    MainThreadQueue queue;
    TaskCompletionSource<int> good(queue);
    TaskCompletionSource<int> bad(queue);
    auto reads = [](Trace t, Task<int> task) -> Routine {
        // Awaiting gives back the finished task and not its value, so a failure can be examined
        // without an exception.
        Task<int> done = co_await task;
        t->push_back(done.IsFailed() ? "failed: " + done.Error() : "result " + std::to_string(done.Result()));
        // On the failed task this call throws and ends the routine, so "read the result" appears
        // only once and one error is logged.
        done.Result();
        t->push_back("read the result");
    };
    scheduler.Start(reads(trace, good.GetTask()), 1);
    scheduler.Start(reads(trace, bad.GetTask()), 1);
    Frames(1);
    // The failure is set first, yet the trace shows the good result first, because the routines
    // resume in the order they were started.
    bad.SetFailed("no network");
    good.SetResult(12);
    Frames(1);
    EXPECT_EQ(*trace, (Lines{"pass 1", "pass 2", "result 12", "read the result", "failed: no network"}));
    EXPECT_EQ(scheduler.Count(), 0u);
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "InvalidOperationException: Task: the task failed: no network"));
}

TEST_F(RoutineSchedulerTest, ResumeDueFromInsideARoutineIsRefused) {
    LogCapture log;
    scheduler.Start([](RoutineScheduler* s, Trace t) -> Routine {
        co_await NextFrame{};
        // A pass inside a pass is logged as an error and resumes nothing. The outer pass
        // continues, and the second step comes in pass 2 as usual.
        s->ResumeDue();
        co_await NextFrame{};
        t->push_back("second step");
    }(&scheduler, trace), 1);
    Frames(2);
    EXPECT_EQ(*trace, (Lines{"pass 1", "pass 2", "second step"}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ResumeDue"));
}

// Calls back into the scheduler while its routine's frame is being destroyed.
struct StopsOnDestruction {
    RoutineScheduler* scheduler;
    Trace trace;
    ~StopsOnDestruction() {
        // Holds is started under owner 5 below, so this asks the scheduler to stop routines while
        // one of them is being taken down.
        scheduler->StopAllOf(5);
        // A routine without waits cannot stay behind suspended, so it does not add to the count
        // checked after clearing.
        scheduler->Start(Leaf(trace, "started by a destructor", 0), 5);
    }
};

Routine Holds(std::shared_ptr<int> resource, RoutineScheduler* scheduler, Trace trace) {
    StopsOnDestruction guard{scheduler, trace};
    // The condition holds a second reference to the resource beside the parameter. Both must be
    // released for the use count to return to 1.
    auto never = [resource] { return false; };
    co_await WaitUntil{never};
}

TEST(RoutineFrames, AreFreedWhenUnstartedClearedOrTheSchedulerGoes) {
    auto trace = std::make_shared<std::vector<std::string>>();
    auto resource = std::make_shared<int>(0);
    std::weak_ptr<int> watch = resource;
    {
        RoutineScheduler scheduler;
        // The body has not begun, so the guard does not exist yet and only the parameters have to
        // be freed. The scheduler is declared first and therefore outlives the routine.
        Routine unstarted = Holds(resource, &scheduler, trace);
    }
    EXPECT_EQ(watch.use_count(), 1);

    RoutineScheduler cleared;
    cleared.Start(Holds(resource, &cleared, trace), 5);
    cleared.Clear();
    // Only the test's own pointer is left, so clearing has destroyed the suspended frame and its
    // condition.
    EXPECT_EQ(watch.use_count(), 1);
    EXPECT_EQ(cleared.Count(), 0u);

    {
        RoutineScheduler scheduler;
        scheduler.Start(Holds(resource, &scheduler, trace), 5);
        scheduler.Start([](std::shared_ptr<int> r, RoutineScheduler* s, Trace t) -> Routine {
            co_await Holds(r, s, t);
        }(resource, &scheduler, trace), 6);
        // The three are the direct routine, the lambda of owner 6 and the child it awaits. All are
        // still suspended when the scheduler goes out of scope.
        EXPECT_EQ(scheduler.Count(), 3u);
    }
    resource.reset();
    EXPECT_TRUE(watch.expired());
}

}  // namespace
