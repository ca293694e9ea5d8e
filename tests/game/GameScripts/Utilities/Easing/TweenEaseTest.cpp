/*
 * Checks that TweenEase::Evaluate equals the engine's easing with 1 for all three further
 * arguments, and that for InBack this differs from the engine's two-argument call.
 */
#include <gtest/gtest.h>

#include "engine/tween/Easing.h"
#include "game/GameScripts/Utilities/Easing/TweenEase.h"

TEST(TweenEase, EvaluatesOverADurationOfOneWithUnitOvershoot) {
    EXPECT_FLOAT_EQ(TweenEase::Evaluate(engine::Ease::Linear, 0.25f), 0.25f);
    EXPECT_FLOAT_EQ(TweenEase::Evaluate(engine::Ease::OutQuad, 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(TweenEase::Evaluate(engine::Ease::InBack, 0.5f),
                    engine::Easing::Evaluate(engine::Ease::InBack, 0.5f, 1.0f, 1.0f, 1.0f));
    EXPECT_NE(TweenEase::Evaluate(engine::Ease::InBack, 0.5f), engine::Easing::Evaluate(engine::Ease::InBack, 0.5f));
}
