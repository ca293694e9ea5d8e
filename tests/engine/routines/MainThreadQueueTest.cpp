/*
 * Posts work to a queue from several threads or from one and runs it on the thread that calls
 * RunPending. The cases cover order, failing items, clearing from within an item, and the shared
 * main queue.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/events/Exceptions.h"
#include "engine/events/Log.h"
#include "engine/routines/MainThreadQueue.h"

using namespace engine;

namespace {

TEST(MainThreadQueue, ItemsPostedFromOtherThreadsRunOnTheCallerInPostOrder) {
    MainThreadQueue queue;
    constexpr int Threads = 4;
    constexpr int PerThread = 500;
    std::vector<std::vector<int>> seen(Threads);
    std::vector<std::thread> posters;
    for (int t = 0; t < Threads; ++t) {
        posters.emplace_back([&, t] {
            // Posting only stores the item. The lists in seen are written later, by the single
            // thread that runs the queue, so they need no lock. Order is checked for each posting
            // thread, not between threads.
            for (int i = 0; i < PerThread; ++i) queue.Post([&seen, t, i] { seen[t].push_back(i); });
        });
    }
    // Joining first ensures that the 4 times 500 items are in the queue before they are counted.
    for (std::thread& poster : posters) poster.join();
    EXPECT_EQ(queue.Pending(), static_cast<std::size_t>(Threads * PerThread));

    queue.RunPending();
    for (int t = 0; t < Threads; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<std::size_t>(PerThread));
        for (int i = 0; i < PerThread; ++i) EXPECT_EQ(seen[t][i], i);
    }
}

TEST(MainThreadQueue, FailingItemIsLoggedAndClearDropsTheRest) {
    MainThreadQueue queue;
    LogCapture log;
    int ran = 0;
    queue.Post([] { throw InvalidOperationException("service gone"); });
    queue.Post([&] {
        ++ran;
        // Clearing from a running item must work while the queue is being run. The third item is
        // dropped, so ran stays at 1.
        queue.Clear();  // drops the item behind it
    });
    queue.Post([&] { ++ran; });
    queue.RunPending();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(queue.Pending(), 0u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "service gone"));
    // An empty function is refused when posted, not when the queue runs.
    EXPECT_THROW(queue.Post({}), ArgumentNullException);
}

TEST(MainThreadQueue, ResetMainDropsWhatIsPending) {
    int ran = 0;
    // The item refers to a local variable, so it must be gone before the test returns.
    MainThreadQueue::Main().Post([&] { ++ran; });
    EXPECT_EQ(MainThreadQueue::Main().Pending(), 1u);
    MainThreadQueue::ResetMain();
    MainThreadQueue::Main().RunPending();
    EXPECT_EQ(ran, 0);
}

}  // namespace
