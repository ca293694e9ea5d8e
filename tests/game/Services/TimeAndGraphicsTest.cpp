/*
 * Checks three small services against the engine state they drive: the time scale, the render
 * settings and the per-frame update event. The time and update tests step frames and compare what
 * was written or raised, including while the time scale is 0.
 */
#include "EngineFixture.h"
#include "engine/render/RenderSettings.h"
#include "game/GameScripts/Services/GraphicsManager/GraphicsManager.h"
#include "game/GameScripts/Services/TimeController/TimeController.h"
#include "game/GameScripts/Services/UpdateProvider/UpdateProvider.h"

class TimeAndGraphics : public EngineTest {};

TEST_F(TimeAndGraphics, APauseOverADurationReachesZeroOnUnscaledTimeAndAnySetterEndsIt) {
    TimeController time;
    time.PauseTime(0.5f);
    // At 60 frames a second the half-second fade takes 30 frames: 15 land midway, and 16 more go
    // one past the end.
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
    // Forty frames outlast what was left of the fade, so a fade still running would have pulled
    // the scale below 1 by now.
    Frames(40);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f) << "the stopped fade writes nothing more";

    time.PauseTime(0.5f);
    Frames(5);
    // Without a duration the pause takes hold within the call and replaces the fade under way.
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

TEST_F(TimeAndGraphics, TheUpdateProviderRaisesOnUpdateOnceAFrameWhileItsBehaviourUpdates) {
    IUpdateProvider* provider = engine::GameObject::Create("UpdateProvider")->AddComponent<UpdateProvider>();
    int updates = 0;
    engine::EventToken token = provider->OnUpdate().Subscribe([&] { ++updates; });
    Frames(3);
    EXPECT_EQ(updates, 3);
    engine::Time::SetTimeScale(0);
    Frames(2);
    EXPECT_EQ(updates, 5) << "a paused world still updates";
    engine::Time::SetTimeScale(1);
    // Enabling belongs to the behaviour and not to the provider interface, hence the cast back.
    auto* behaviour = dynamic_cast<UpdateProvider*>(provider);
    behaviour->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(updates, 5) << "a disabled provider does not update";
    // The provider is enabled again before the count is checked, so the silence that follows comes
    // from the unsubscribing alone.
    behaviour->SetEnabled(true);
    provider->OnUpdate().Unsubscribe(token);
    Frames(2);
    EXPECT_EQ(updates, 5);
}
