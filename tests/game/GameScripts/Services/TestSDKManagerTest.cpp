/*
 * Runs the test SDK manager frame by frame to check when it becomes ready.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/time/Time.h"
#include "game/GameScripts/Services/SDKManager/TestSDKManager.h"

class TestSDKManagerTest : public EngineTest {};

TEST_F(TestSDKManagerTest, IsReadyOneRealSecondAfterItsStartAndCallsBackOnce) {
    TestSDKManager sdk;
    int calls = 0;
    engine::Time::SetTimeScale(0);  // real time: a paused world does not hold it
    sdk.Initialize([&calls] { ++calls; });
    // At 60 frames a second, 55 frames are 0.92 s and the ten after them make 1.08 s.
    Frames(55);
    EXPECT_FALSE(sdk.IsReady());
    Frames(10);
    EXPECT_TRUE(sdk.IsReady());
    EXPECT_EQ(calls, 1);
    Frames(60);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "TestSDKManager is ready."));
}
