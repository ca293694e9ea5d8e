/*
 * Evaluates eases at chosen times and compares the results with exact ends, worked values and each
 * other. Easing::Evaluate takes an ease and a time, then optionally a duration, a fourth number
 * that serves as overshoot or amplitude, and a period. Two tests sweep the AllEases table for
 * rules that hold whatever the shape, and the others pin single curves. No frame or world is
 * involved, so the tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Easing.h"

using namespace engine;

namespace {

// Kept by hand: an ease missing here is skipped by both sweeps without any failure. Unset is left
// out because it stands for the default and has its own row further down.
constexpr Ease AllEases[] = {
    Ease::Linear,     Ease::InSine,     Ease::OutSine,    Ease::InOutSine,    Ease::InQuad,    Ease::OutQuad,
    Ease::InOutQuad,  Ease::InCubic,    Ease::OutCubic,   Ease::InOutCubic,   Ease::InQuart,   Ease::OutQuart,
    Ease::InOutQuart, Ease::InQuint,    Ease::OutQuint,   Ease::InOutQuint,   Ease::InExpo,    Ease::OutExpo,
    Ease::InOutExpo,  Ease::InCirc,     Ease::OutCirc,    Ease::InOutCirc,    Ease::InElastic, Ease::OutElastic,
    Ease::InOutElastic, Ease::InBack,   Ease::OutBack,    Ease::InOutBack,    Ease::InBounce,  Ease::OutBounce,
    Ease::InOutBounce,
};

}  // namespace

TEST(Easing, EveryEaseStartsAtZeroEndsAtOneAndPassesHalfWayInTheMiddleOfInOut) {
    for (Ease ease : AllEases) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_NEAR(Easing::Evaluate(ease, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(Easing::Evaluate(ease, 1.0f), 1.0f, 1e-6f);
        EXPECT_NEAR(Easing::Evaluate(ease, 2.5f, 2.5f), 1.0f, 1e-6f);
    }
    // Only the in-out eases are symmetric about the middle. InQuad, for one, is at 0.25 there.
    for (Ease ease : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutQuint,
                      Ease::InOutExpo, Ease::InOutCirc, Ease::InOutElastic, Ease::InOutBack, Ease::InOutBounce}) {
        EXPECT_NEAR(Easing::Evaluate(ease, 0.5f), 0.5f, 1e-6f) << static_cast<int>(ease);
    }
}

TEST(Easing, KnownValuesInsideTheCurve) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The rows follow from the formulas: OutQuart at 0.5 is 1 - 0.5^4 = 0.9375, and InOutQuad at
    // 0.25 is 2 * 0.0625 = 0.125. Unset must give the same 0.75 as OutQuad.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},         {Ease::InQuad, 0.5f, 0.25f},         {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::Unset, 0.5f, 0.75f},         {Ease::InOutQuad, 0.25f, 0.125f},    {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutQuart, 0.5f, 0.9375f},    {Ease::InQuint, 0.5f, 0.03125f},     {Ease::OutSine, 1.0f / 3.0f, 0.5f},
        {Ease::InExpo, 0.5f, 0.03125f},     {Ease::OutCirc, 0.5f, 0.8660254f},   {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InBack, 0.5f, -0.0876975f},  {Ease::OutBounce, 0.5f, 0.765625f},  {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutBounce, 0.9f, 0.988125f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease) << " at " << c.t;
    }
}

TEST(Easing, InIsTheMirrorOfOut) {
    const std::pair<Ease, Ease> pairs[] = {
        {Ease::InSine, Ease::OutSine},   {Ease::InQuad, Ease::OutQuad},   {Ease::InCubic, Ease::OutCubic},
        {Ease::InQuart, Ease::OutQuart}, {Ease::InQuint, Ease::OutQuint}, {Ease::InExpo, Ease::OutExpo},
        {Ease::InCirc, Ease::OutCirc},   {Ease::InBack, Ease::OutBack},   {Ease::InBounce, Ease::OutBounce},
    };
    for (auto [in, out] : pairs) {
        for (float t : {0.1f, 0.35f, 0.6f, 0.85f}) {
            // Turning the curve by half a turn maps one onto the other: InQuad at 0.1 is 0.01, and
            // 1 - OutQuad(0.9) is 1 - 0.99.
            EXPECT_NEAR(Easing::Evaluate(in, t), 1.0f - Easing::Evaluate(out, 1.0f - t), 1e-5f)
                << static_cast<int>(in) << " at " << t;
        }
    }
}

TEST(Easing, TheCurveDoesNotDependOnTheDuration) {
    for (Ease ease : AllEases) {
        for (float t : {0.2f, 0.5f, 0.7f}) {
            EXPECT_NEAR(Easing::Evaluate(ease, t * 4.0f, 4.0f), Easing::Evaluate(ease, t), 1e-5f)
                << static_cast<int>(ease) << " at " << t;
        }
    }
}

TEST(Easing, OvershootAndPeriodShapeBackAndElastic) {
    // Without overshoot the back ease is a plain cubic that never leaves [0, 1].
    EXPECT_NEAR(Easing::Evaluate(Ease::OutBack, 0.5f, 1.0f, 0.0f), 0.875f, 1e-6f);
    // OutBack at 0.5 works out as 0.875 + 0.125 * overshoot, so 3 gives 1.25 against about 1.088
    // by default.
    EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.5f, 1.0f, 3.0f), Easing::Evaluate(Ease::OutBack, 0.5f));

    // With amplitude 1 an out-elastic first reaches the end value a quarter of a period in.
    auto firstCrossing = [](float period) {
        // Sampling in thousandths finds the crossing at most one step late, which the tolerance of
        // 0.002 below allows for.
        for (int i = 1; i < 1000; ++i) {
            float t = i / 1000.0f;
            if (Easing::Evaluate(Ease::OutElastic, t, 1.0f, 1.0f, period) >= 1.0f) return t;
        }
        return 1.0f;
    };
    EXPECT_NEAR(firstCrossing(0.3f), 0.075f, 0.002f);
    EXPECT_NEAR(firstCrossing(0.6f), 0.15f, 0.002f);
    // Amplitudes below 1 cannot reach the end and count as 1.
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::InElastic, 0.7f, 1.0f, 0.2f, 0.3f),
                    Easing::Evaluate(Ease::InElastic, 0.7f, 1.0f, 1.0f, 0.3f));
}

TEST(Easing, ZeroDurationIsFinishedAndUnknownEasesFallBackToTheDefault) {
    // A duration of zero or less must give the end value and not a division by zero, even at time
    // 0.
    EXPECT_EQ(Easing::Evaluate(Ease::InQuad, 0.0f, 0.0f), 1.0f);
    EXPECT_EQ(Easing::Evaluate(Ease::InQuad, 0.0f, -1.0f), 1.0f);
    EXPECT_FLOAT_EQ(Easing::Evaluate(static_cast<Ease>(999), 0.5f), 0.75f);
    EXPECT_TRUE(EnumTraits<Ease>::IsValid(static_cast<int>(Ease::InOutBounce)));
    // InOutBounce has to stay the last enumerator; one added behind it makes this check fail.
    EXPECT_FALSE(EnumTraits<Ease>::IsValid(static_cast<int>(Ease::InOutBounce) + 1));
}
