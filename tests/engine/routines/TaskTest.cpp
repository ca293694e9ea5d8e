/*
 * Pins down how tasks, completion sources and the main thread queue share work. A source completes
 * its task, which posts the attached continuations to the queue, and they run when the test calls
 * RunPending. Each test builds its own queue, so the pending counts belong to that test alone.
 * Completion is final, whether it brings a result or an error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/Exceptions.h"
#include "engine/events/Log.h"
#include "engine/routines/MainThreadQueue.h"
#include "engine/routines/Task.h"
#include "engine/routines/TaskCompletionSource.h"

using namespace engine;

namespace {

using Lines = std::vector<std::string>;

TEST(Task, ContinuationsRunOnlyInRunPendingInPostOrder) {
    MainThreadQueue queue;
    Lines order;
    TaskCompletionSource<int> first(queue);
    TaskCompletionSource<int> second(queue);
    first.GetTask().Then([&](const Task<int>& t) { order.push_back("first " + std::to_string(t.Result())); });
    second.GetTask().Then([&](const Task<int>&) { order.push_back("second"); });
    first.GetTask().Then([&](const Task<int>&) {
        order.push_back("first again");
        // Posted while the queue runs: it runs in the same pass, after what was already pending.
        Task<int>::FromResult(5, queue).Then([&](const Task<int>& t) {
            order.push_back("posted by a continuation " + std::to_string(t.Result()));
        });
    });

    // Completion order decides the run order, not the order of the Then calls. The second source
    // is completed first, so its one continuation is queued ahead of the two on the first source.
    second.SetResult(2);
    first.SetResult(1);
    EXPECT_TRUE(order.empty());
    // One continuation from the second source plus two from the first. Setting a result only posts
    // them, so the list is still empty here.
    EXPECT_EQ(queue.Pending(), 3u);

    queue.RunPending();
    EXPECT_EQ(order, (Lines{"second", "first 1", "first again", "posted by a continuation 5"}));
    EXPECT_EQ(queue.Pending(), 0u);

    // Already done: posted at once, still run only by the queue.
    first.GetTask().Then([&](const Task<int>&) { order.push_back("late"); });
    // Still the four entries from the earlier pass: attaching to a finished task must not call
    // back from inside Then.
    EXPECT_EQ(order.size(), 4u);
    EXPECT_EQ(queue.Pending(), 1u);
    queue.RunPending();
    EXPECT_EQ(order.back(), "late");
}

TEST(Task, ContinuationErrorIsLoggedAndTheOthersRun) {
    MainThreadQueue queue;
    LogCapture log;
    int ran = 0;
    TaskCompletionSource<> source(queue);
    // Result() on a completed Task<> returns normally, so the exception that reaches the log is
    // the one thrown after it. It must not escape RunPending or stop the next continuation.
    source.GetTask().Then([](const Task<>& t) { t.Result(); throw KeyNotFoundException("no such reward"); });
    source.GetTask().Then([&](const Task<>&) { ++ran; });
    source.SetResult();
    queue.RunPending();
    EXPECT_EQ(ran, 1);
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "task continuation: KeyNotFoundException: no such reward"));
    // An empty function is refused inside Then itself, before anything could be queued.
    EXPECT_THROW(source.GetTask().Then({}), ArgumentNullException);
}

TEST(Task, StatesAndWhatTheyAllow) {
    MainThreadQueue queue;
    struct Case {
        const char* name;
        Task<std::string> task;
        bool done;
        bool failed;
        std::string error;
    };
    TaskCompletionSource<std::string> pending(queue);
    const std::vector<Case> cases = {
        {"pending", pending.GetTask(), false, false, ""},
        {"default", Task<std::string>(), false, false, ""},
        {"result", Task<std::string>::FromResult("coins", queue), true, false, ""},
        {"error", Task<std::string>::FromError("offline", queue), true, true, "offline"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.task.IsDone(), c.done);
        EXPECT_EQ(c.task.IsFailed(), c.failed);
        EXPECT_EQ(c.task.Error(), c.error);
        // Result() throws for an unfinished task as well as for a failed one, so callers need
        // IsDone and IsFailed to tell the two apart.
        if (c.done && !c.failed)
            EXPECT_EQ(c.task.Result(), "coins");
        else
            EXPECT_THROW(c.task.Result(), InvalidOperationException);
    }
    EXPECT_TRUE(Task<>::FromResult(queue).IsDone());
    EXPECT_NO_THROW(Task<>::FromResult(queue).Result());
    EXPECT_THROW(Task<>::FromError("offline", queue).Result(), InvalidOperationException);
}

TEST(TaskCompletionSource, CompletesOnce) {
    MainThreadQueue queue;
    TaskCompletionSource<int> source(queue);
    // A copy refers to the same completion state, so completing through the copy uses up the
    // original's only chance too.
    TaskCompletionSource<int> copy = source;
    EXPECT_TRUE(copy.TrySetResult(3));
    // After completion the Try forms report false while the plain forms throw. The first value, 3,
    // survives all four late attempts.
    EXPECT_FALSE(source.TrySetResult(4));
    EXPECT_FALSE(source.TrySetFailed("late"));
    EXPECT_THROW(source.SetResult(5), InvalidOperationException);
    EXPECT_THROW(source.SetFailed("late"), InvalidOperationException);
    EXPECT_EQ(source.GetTask().Result(), 3);
    EXPECT_FALSE(source.GetTask().IsFailed());

    TaskCompletionSource<> failing(queue);
    failing.SetFailed("disk full");
    EXPECT_THROW(failing.SetResult(), InvalidOperationException);
    EXPECT_EQ(failing.GetTask().Error(), "disk full");
}

}  // namespace
