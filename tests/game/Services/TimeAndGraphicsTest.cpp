#include "EngineFixture.h"
#include "engine/render/RenderSettings.h"
#include "game/GameScripts/Services/GraphicsManager/GraphicsManager.h"
#include "game/GameScripts/Services/TimeController/TimeController.h"

class TimeAndGraphics : public EngineTest {};

TEST_F(TimeAndGraphics, APauseOverADurationReachesZeroOnUnscaledTimeAndAnySetterEndsIt) {
    TimeController time;
    time.PauseTime(0.5f);
    Frames(15);
    float midway = engine::Time::TimeScale();
    EXPECT_GT(midway, 0.0f);
    EXPECT_LT(midway, 1.0f);
    Frames(16);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f) << "the fade goes on while the scale it writes falls";

    time.PlayNormalTime();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    time.PauseTime(0.5f);
    Frames(10);
    time.PlayNormalTime();
    Frames(40);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f) << "the stopped fade writes nothing more";

    time.PauseTime(0.5f);
    Frames(5);
    time.PauseTime();
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    time.SetTime(0.25f);
    Frames(40);
    EXPECT_EQ(engine::Time::TimeScale(), 0.25f);
}

TEST_F(TimeAndGraphics, QualityIsSixtyFramesWithoutVerticalSync) {
    GraphicsManager graphics;
    graphics.SetQuality();
    graphics.SetFogDistance(10, 80);
    graphics.SetShadowDistance(40);
    auto& settings = engine::RenderSettings::Get();
    EXPECT_EQ(settings.VSyncCount(), 0);
    EXPECT_EQ(settings.TargetFrameRate(), 60);
    EXPECT_EQ(settings.FogStartDistance(), 10.0f);
    EXPECT_EQ(settings.FogEndDistance(), 80.0f);
    EXPECT_EQ(settings.ShadowDistance(), 40.0f);
}
