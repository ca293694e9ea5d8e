/*
 * Checks two families of easing curves. EasingFunction takes a start, an end and a progress value,
 * and offers each ease directly, through Evaluate, and as function pointers for the curve and its
 * derivative; the tests loop over the enumeration by index, so they cover what EaseCount spans.
 * EasingFunctionsSingle takes the progress alone and runs from 0 to 1. The families differ at the
 * ends of the expo curves, which is why their tolerances differ.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/GameScripts/Utilities/Easing/EasingFunction.h"
#include "game/GameScripts/Utilities/Easing/EasingFunctionsSingle.h"

using Ease = EasingFunction::Ease;

namespace {

Ease At(int i) { return static_cast<Ease>(i); }

// The expo curves start and end 2^-10 short of their ends by their plain formulas.
bool Expo(Ease e) { return e == Ease::EaseInExpo || e == Ease::EaseOutExpo || e == Ease::EaseInOutExpo; }

// In-Out forms that work on u = 2 x value report the derivative with respect to u.
bool HalvedDerivative(Ease e) {
    switch (e) {
        case Ease::EaseInOutQuad: case Ease::EaseInOutCubic: case Ease::EaseInOutQuart: case Ease::EaseInOutQuint:
        case Ease::EaseInOutExpo: case Ease::EaseInOutCirc: case Ease::EaseInOutBounce: case Ease::EaseInOutBack:
        case Ease::EaseInOutElastic:
            return true;
        default:
            return false;
    }
}

}  // namespace

TEST(EasingFunction, EveryEaseRunsFromStartToEnd) {
    for (int i = 0; i < EasingFunction::EaseCount; ++i) {
        Ease e = At(i);
        // Over a range of 10 the expo shortfall is 10 / 1024, about 0.00977, which just fits into
        // 0.01.
        float tolerance = Expo(e) ? 10.0f * 0.001f : 1e-5f;
        EXPECT_NEAR(EasingFunction::Evaluate(e, 10.0f, 20.0f, 0.0f), 10.0f, tolerance) << "ease " << i;
        EXPECT_NEAR(EasingFunction::Evaluate(e, 10.0f, 20.0f, 1.0f), 20.0f, tolerance) << "ease " << i;
        ASSERT_NE(EasingFunction::GetEasingFunction(e), nullptr);
        ASSERT_NE(EasingFunction::GetEasingFunctionDerivative(e), nullptr);
    }
}

TEST(EasingFunction, DerivativesMatchCentralDifferences) {
    // The points keep clear of 0, 0.5 and 1, so t - h and t + h stay inside the range and on the
    // same half of an In-Out curve. A difference taken across a join or a clamp would mix two
    // slopes.
    const std::vector<float> points = {0.13f, 0.31f, 0.47f, 0.61f, 0.83f, 0.97f};
    const float h = 1e-3f;
    for (int i = 0; i < EasingFunction::EaseCount; ++i) {
        Ease e = At(i);
        EasingFunction::Function f = EasingFunction::GetEasingFunction(e);
        EasingFunction::Function d = EasingFunction::GetEasingFunctionDerivative(e);
        for (float t : points) {
            double numeric = (static_cast<double>(f(2.0f, 5.0f, t + h)) - f(2.0f, 5.0f, t - h)) / (2.0 * h);
            // By the chain rule the slope in t is twice the slope in u. EaseInOutQuad from 2 to 5
            // at t = 0.31 has u = 0.62: the numeric slope is 3.72 and the reported one 1.86.
            if (HalvedDerivative(e)) numeric *= 0.5;
            double analytic = d(2.0f, 5.0f, t);
            // The tolerance is relative for slopes above 1 and absolute below, so flat stretches
            // do not demand an exact match.
            EXPECT_NEAR(analytic, numeric, 5e-3 * std::max(1.0, std::fabs(numeric))) << "ease " << i << " at " << t;
        }
    }
}

TEST(EasingFunction, ValuesOutsideTheEnumerationGiveNothing) {
    for (int i : {-1, 32}) {
        // The result is a plain 0, not the start value 10.
        EXPECT_EQ(EasingFunction::Evaluate(At(i), 10.0f, 20.0f, 0.5f), 0.0f);
        EXPECT_EQ(EasingFunction::GetEasingFunction(At(i)), nullptr);
        EXPECT_EQ(EasingFunction::GetEasingFunctionDerivative(At(i)), nullptr);
    }
}

TEST(EasingFunction, OnlyLinearAndSpringClamp) {
    EXPECT_EQ(EasingFunction::Linear(10.0f, 20.0f, 1.5f), 20.0f);
    EXPECT_EQ(EasingFunction::Linear(10.0f, 20.0f, -1.0f), 10.0f);
    // The derivative is end - start = 10 whatever the value, even outside 0 to 1.
    EXPECT_EQ(EasingFunction::LinearD(10.0f, 20.0f, 7.0f), 10.0f);
    // Unclamped curves run on past the end: 10 + 10 x 2 x 2 = 50.
    EXPECT_EQ(EasingFunction::EaseInQuad(10.0f, 20.0f, 2.0f), 50.0f);
    EXPECT_EQ(EasingFunction::Spring(0.0f, 1.0f, 0.0f), 0.0f);
    EXPECT_EQ(EasingFunction::Spring(0.0f, 1.0f, 1.0f), 1.0f);
    EXPECT_EQ(EasingFunction::Spring(0.0f, 1.0f, 2.0f), 1.0f);
    EXPECT_EQ(EasingFunction::Spring(0.0f, 1.0f, -3.0f), 0.0f);
}

TEST(EasingFunction, EndsOfExpoElasticAndBounce) {
    EXPECT_FLOAT_EQ(EasingFunction::EaseInExpo(0.0f, 1.0f, 0.0f), 1.0f / 1024.0f);
    EXPECT_FLOAT_EQ(EasingFunction::EaseOutExpo(0.0f, 1.0f, 1.0f), 1.0f - 1.0f / 1024.0f);
    // The elastic ends are compared exactly, unlike the expo ends above.
    EXPECT_EQ(EasingFunction::EaseInElastic(0.0f, 1.0f, 0.0f), 0.0f);
    EXPECT_EQ(EasingFunction::EaseInElastic(0.0f, 1.0f, 1.0f), 1.0f);
    EXPECT_EQ(EasingFunction::EaseInOutElastic(3.0f, 7.0f, 0.0f), 3.0f);
    EXPECT_EQ(EasingFunction::EaseInOutElastic(3.0f, 7.0f, 1.0f), 7.0f);
    EXPECT_FLOAT_EQ(EasingFunction::EaseOutBounce(0.0f, 1.0f, 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(EasingFunction::EaseInOutBounce(0.0f, 1.0f, 0.5f), 0.5f);
}

TEST(EasingFunctionsSingle, CurvesOfOneArgument) {
    using S = EasingFunctionsSingle;
    float (*const plain[])(float) = {
        S::Linear,      S::EaseInSine,     S::EaseOutSine,    S::EaseInOutSine,  S::EaseInQuad,    S::EaseOutQuad,
        S::EaseInOutQuad, S::EaseInCubic,  S::EaseOutCubic,   S::EaseInOutCubic, S::EaseInQuart,   S::EaseOutQuart,
        S::EaseInOutQuart, S::EaseInQuint, S::EaseOutQuint,   S::EaseInOutQuint, S::EaseInExpo,    S::EaseOutExpo,
        S::EaseInOutExpo, S::EaseInCirc,   S::EaseOutCirc,    S::EaseInOutCirc,  S::EaseOutBounce, S::EaseInBounce,
        S::EaseInOutBounce, S::SmoothStep, S::SmootherStep,
    };
    // A tolerance of 1e-6 is far below 1 / 1024, so here the expo curves must really reach 0 and
    // 1.
    for (auto f : plain) {
        EXPECT_NEAR(f(0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(f(1.0f), 1.0f, 1e-6f);
    }
    float (*const withMagnitude[])(float, float) = {S::EaseInBack,    S::EaseOutBack,    S::EaseInOutBack,
                                                    S::EaseInElastic, S::EaseOutElastic, S::EaseInOutElastic};
    for (auto f : withMagnitude) {
        EXPECT_NEAR(f(0.0f, 0.7f), 0.0f, 1e-6f);
        EXPECT_NEAR(f(1.0f, 0.7f), 1.0f, 1e-6f);
    }
    // An out-back curve overshoots before it settles: 1 + 2.70158 x (-0.125) + 1.70158 x 0.25 =
    // 1.0877.
    EXPECT_NEAR(S::EaseOutBack(0.5f, 1.70158f), 1.0877f, 1e-4f);
    EXPECT_EQ(S::EaseInExpo(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(S::EaseInOutQuad(0.25f), 0.125f);
    EXPECT_FLOAT_EQ(S::SmoothStep(0.5f), 0.5f);
}
