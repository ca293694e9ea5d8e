/*
 * Exercises BackgroundJobs with real threads. One test shows that destroying the owner stops and
 * joins its jobs, the other that finished jobs drop out of Running() and that a thrown error is
 * logged through the main thread queue. Atomics carry the state from the jobs to the test, which
 * polls them with short sleeps.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <stop_token>
#include <thread>

#include "EngineFixture.h"
#include "engine/events/Exceptions.h"
#include "engine/routines/MainThreadQueue.h"
#include "game/GameScripts/Utilities/BackgroundJobs.h"

class BackgroundJobsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::MainThreadQueue::ResetMain();
    }
};

TEST_F(BackgroundJobsTest, DestroyingTheOwnerStopsAndJoinsEveryRunningJob) {
    std::atomic<int> started{0}, stopped{0};
    {
        // The lambdas hold the counters by reference, so the counters are declared outside this
        // block and outlive the jobs.
        BackgroundJobs jobs;
        for (int i = 0; i < 3; ++i) {
            jobs.Start([&](std::stop_token stop) {
                ++started;
                while (!stop.stop_requested()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                ++stopped;
            });
        }
        while (started < 3) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_EQ(jobs.Running(), 3u);
        EXPECT_EQ(stopped, 0);
    }
    EXPECT_EQ(stopped, 3);
}

TEST_F(BackgroundJobsTest, FinishedJobsLeaveAndErrorsAreLoggedOnTheMainThread) {
    BackgroundJobs jobs;
    std::atomic<bool> done{false};
    jobs.Start([&](std::stop_token) { done = true; });
    jobs.Start([](std::stop_token) { throw std::runtime_error("the line went dead"); });
    while (!done || jobs.Running() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The failed job has already ended, yet its message waits in the queue until RunPending.
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "the line went dead")) << "not from the job's thread";
    engine::MainThreadQueue::Main().RunPending();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "A background job failed: the line went dead"));
    EXPECT_THROW(jobs.Start({}), engine::ArgumentNullException);
}
