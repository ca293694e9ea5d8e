/*
 * Drives a completion step by hand, with a frame counter in place of an engine loop. Actions are
 * added with a request frame and a number of frames to wait, and each returned handle can cancel,
 * force or report on its action. Completed actions write their name and the current frame to a
 * list, so one comparison shows what ran, when and in which order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/events/Exceptions.h"
#include "engine/events/Log.h"
#include "engine/routines/CompletionStep.h"

using namespace engine;

namespace {

// Steps of a completion step numbered as frames: what was requested in frame 0 is first seen in frame 1.
class CompletionStepTest : public ::testing::Test {
protected:
    PendingCompletion Add(int frames, const std::string& name, std::uint64_t at = 0) {
        // The frame is read when the action runs, not when it is added, so the entry records the
        // time of completion.
        return step.Add(at, frames, [this, name] { done.push_back(name + "@" + std::to_string(frame)); });
    }
    // The counter goes up before Run, so actions see the number of the frame being run. A target
    // already reached runs nothing.
    void RunTo(std::uint64_t last) {
        while (frame < last) step.Run(++frame);
    }

    CompletionStep step;
    std::uint64_t frame = 0;
    std::vector<std::string> done;
    LogCapture log;
};

TEST_F(CompletionStepTest, EachCompletesInItsFrameAndDueOnesInRequestOrder) {
    Add(2, "second");
    // Waiting 0 frames is treated as 1. It completes before "first" because it was requested
    // earlier.
    Add(0, "none counts as one");
    Add(1, "first");
    Add(2, "also second");
    RunTo(3);
    EXPECT_EQ(done, (std::vector<std::string>{"none counts as one@1", "first@1", "second@2", "also second@2"}));
    EXPECT_EQ(step.Pending(), 0u);
}

TEST_F(CompletionStepTest, OneRequestedDuringTheStepWaitsForALaterFrame) {
    step.Add(0, 1, [this] {
        done.push_back("outer@" + std::to_string(frame));
        // The counter is 1 here, so the inner action is due in frame 2 and must not run in the
        // step that is still going on.
        Add(1, "inner", frame);
    });
    RunTo(1);
    EXPECT_EQ(done, (std::vector<std::string>{"outer@1"}));
    RunTo(2);
    EXPECT_EQ(done, (std::vector<std::string>{"outer@1", "inner@2"}));
}

TEST_F(CompletionStepTest, CancelledNeverCompletesAndCompletedNowNeverCompletesAgain) {
    PendingCompletion cancelled = Add(1, "cancelled");
    PendingCompletion forced = Add(3, "forced");
    cancelled.Cancel();
    EXPECT_FALSE(cancelled.IsPending());
    // The action runs inside this call, at frame 0. Neither the second call nor its original frame
    // 3 may run it again.
    forced.CompleteNow();
    EXPECT_EQ(done, (std::vector<std::string>{"forced@0"}));
    EXPECT_FALSE(forced.IsPending());
    forced.CompleteNow();
    RunTo(4);
    EXPECT_EQ(done, (std::vector<std::string>{"forced@0"}));
    EXPECT_FLOAT_EQ(forced.Progress(), 1);
    EXPECT_FALSE(PendingCompletion().IsPending()) << "a default handle refers to none";
}

TEST_F(CompletionStepTest, ProgressIsTheShareOfItsFramesThatPassed) {
    PendingCompletion p = Add(4, "p");
    // With 4 frames to wait, each step adds a quarter, and the handle still reads 1 after
    // completion.
    const float expected[] = {0, 0.25f, 0.5f, 0.75f, 1};
    for (float e : expected) {
        EXPECT_FLOAT_EQ(p.Progress(), e) << "frame " << frame;
        RunTo(frame + 1);
    }
    EXPECT_EQ(done, (std::vector<std::string>{"p@4"}));
}

TEST_F(CompletionStepTest, AnActionThatThrowsIsLoggedAndTheOthersComplete) {
    // Both actions are due in frame 1, so the exception must not leave the step and block the
    // second.
    step.Add(0, 1, [] { throw KeyNotFoundException("no such asset"); });
    Add(1, "after");
    RunTo(2);
    EXPECT_EQ(done, (std::vector<std::string>{"after@1"}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no such asset"));
    EXPECT_EQ(step.Pending(), 0u) << "a failed action is not tried again";
}

TEST_F(CompletionStepTest, ClearingDropsTheActionsAndWhatTheyHoldEvenWhenTheyHoldTheirHandle) {
    struct Operation {
        PendingCompletion completion;
    };
    auto op = std::make_shared<Operation>();
    std::weak_ptr<Operation> watch = op;
    // The operation holds the handle and the action holds the operation. If the handle kept the
    // action alive in turn, the two would keep each other, and clearing would free neither.
    op->completion = step.Add(0, 5, [op] { (void)op; });
    op.reset();
    ASSERT_FALSE(watch.expired()) << "the waiting action holds the operation";
    step.Clear();
    EXPECT_TRUE(watch.expired());
    RunTo(6);
    EXPECT_TRUE(done.empty());
}

}  // namespace
