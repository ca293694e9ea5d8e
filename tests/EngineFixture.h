#pragma once
// A fresh world on a manual clock for each test, with the log captured.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"
#include "engine/events/Log.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        clock = std::make_shared<engine::ManualClock>(engine::DateTime(2026, 1, 1).Ticks());
        engine::Clock::Set(clock);
        engine::World::Reset();
    }
    void TearDown() override {
        engine::World::Reset();
        engine::Clock::Set(nullptr);
    }
    // Steps frames of 1/60 s.
    void Frames(int count, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) engine::World::Get().Frame(dt);
    }

    std::shared_ptr<engine::ManualClock> clock;
    engine::LogCapture log;
};
