/*
 * Shapes a progress value t into a weight by closed formulas, with no state and no clamping in
 * this code. The in-out curves written in two branches switch at t = 0.5, where both branches come
 * to 0.5, so an edit to one half must keep that meeting point. The elastic curves share one phase
 * shift, and the bounce curves all lead back to EasingFunction::EaseOutBounce.
 */
#include "game/GameScripts/Utilities/Easing/EasingFunctionsSingle.h"

#include <cmath>

#include "engine/math/Math.h"
#include "game/GameScripts/Utilities/Easing/EasingFunction.h"

namespace {

constexpr float Pi = engine::Math::PI;

float Pow2(float x) { return std::pow(2.0f, x); }

// The quarter period, written as the shift that starts the sine at the amplitude.
float ElasticShift(float p) { return p / (2.0f * Pi) * std::asin(1.0f); }

}  // namespace

float EasingFunctionsSingle::Linear(float t) { return t; }
float EasingFunctionsSingle::EaseInSine(float t) { return 1.0f - std::cos(t * Pi / 2.0f); }
float EasingFunctionsSingle::EaseOutSine(float t) { return std::sin(t * Pi / 2.0f); }
float EasingFunctionsSingle::EaseInOutSine(float t) { return -0.5f * (std::cos(Pi * t) - 1.0f); }
float EasingFunctionsSingle::EaseInQuad(float t) { return t * t; }
float EasingFunctionsSingle::EaseOutQuad(float t) { return t * (2.0f - t); }
float EasingFunctionsSingle::EaseInOutQuad(float t) { return t < 0.5f ? 2.0f * t * t : (4.0f - 2.0f * t) * t - 1.0f; }
float EasingFunctionsSingle::EaseInCubic(float t) { return t * t * t; }

float EasingFunctionsSingle::EaseOutCubic(float t) {
    float u = t - 1.0f;
    return u * u * u + 1.0f;
}

float EasingFunctionsSingle::EaseInOutCubic(float t) {
    if (t < 0.5f) return 4.0f * t * t * t;
    // As u is twice t - 1, the product equals 4 x (t - 1)^3, the first half mirrored: t = 0.25
    // gives 0.0625 and t = 0.75 gives 0.9375.
    float u = 2.0f * t - 2.0f;
    return (t - 1.0f) * u * u + 1.0f;
}

float EasingFunctionsSingle::EaseInQuart(float t) { return t * t * t * t; }

float EasingFunctionsSingle::EaseOutQuart(float t) {
    float u = t - 1.0f;
    // A fourth power loses the sign of u, so it is subtracted; the cubic and quint forms keep the
    // sign and add.
    return 1.0f - u * u * u * u;
}

float EasingFunctionsSingle::EaseInOutQuart(float t) {
    if (t < 0.5f) return 8.0f * t * t * t * t;
    float u = t - 1.0f;
    return 1.0f - 8.0f * u * u * u * u;
}

float EasingFunctionsSingle::EaseInQuint(float t) { return t * t * t * t * t; }

float EasingFunctionsSingle::EaseOutQuint(float t) {
    float u = t - 1.0f;
    return 1.0f + u * u * u * u * u;
}

float EasingFunctionsSingle::EaseInOutQuint(float t) {
    if (t < 0.5f) return 16.0f * t * t * t * t * t;
    float u = t - 1.0f;
    return 1.0f + 16.0f * u * u * u * u * u;
}

// Without the test, t = 0 would give 2^-10, about 0.001, because the power never reaches 0.
// EaseOutExpo has the same gap at t = 1.
float EasingFunctionsSingle::EaseInExpo(float t) { return t == 0.0f ? 0.0f : Pow2(10.0f * (t - 1.0f)); }
float EasingFunctionsSingle::EaseOutExpo(float t) { return t == 1.0f ? 1.0f : 1.0f - Pow2(-10.0f * t); }

float EasingFunctionsSingle::EaseInOutExpo(float t) {
    if (t == 0.0f || t == 1.0f) return t;
    float u = 2.0f * t;
    if (u < 1.0f) return 0.5f * Pow2(10.0f * (u - 1.0f));
    return 0.5f * (2.0f - Pow2(-10.0f * (u - 1.0f)));
}

// Needs t within -1..1; beyond that the root is of a negative number and the result is NaN.
float EasingFunctionsSingle::EaseInCirc(float t) { return 1.0f - std::sqrt(1.0f - t * t); }

float EasingFunctionsSingle::EaseOutCirc(float t) {
    float u = t - 1.0f;
    return std::sqrt(1.0f - u * u);
}

float EasingFunctionsSingle::EaseInOutCirc(float t) {
    float u = 2.0f * t;
    if (u < 1.0f) return -0.5f * (std::sqrt(1.0f - u * u) - 1.0f);
    float v = u - 2.0f;
    return 0.5f * (std::sqrt(1.0f - v * v) + 1.0f);
}

// For a positive m the result is negative until t passes m / (m + 1): with m = 1, t = 0.25 gives
// -0.03125.
float EasingFunctionsSingle::EaseInBack(float t, float m) { return t * t * ((m + 1.0f) * t - m); }

float EasingFunctionsSingle::EaseOutBack(float t, float m) {
    float u = t - 1.0f;
    return u * u * ((m + 1.0f) * u + m) + 1.0f;
}

float EasingFunctionsSingle::EaseInOutBack(float t, float m) {
    // Each half covers half the range, so the magnitude is enlarged to keep the dip visible.
    float k = m * 1.525f;
    float u = 2.0f * t;
    if (u < 1.0f) return 0.5f * (u * u * ((k + 1.0f) * u - k));
    float v = u - 2.0f;
    return 0.5f * (v * v * ((k + 1.0f) * v + k) + 2.0f);
}

float EasingFunctionsSingle::EaseInElastic(float t, float m) {
    if (t == 0.0f || t == 1.0f) return t;
    // m must not be 1, as p would be 0 and the sine's argument is divided by it.
    float p = 1.0f - m;
    float s = ElasticShift(p);
    float u = t - 1.0f;
    // The shift is p / 4, so at u = 0 the sine is -1 and the curve arrives at 1.
    return -(Pow2(10.0f * u) * std::sin((u - s) * (2.0f * Pi) / p));
}

float EasingFunctionsSingle::EaseOutElastic(float t, float m) {
    if (t == 0.0f || t == 1.0f) return t;
    float p = 1.0f - m;
    float s = ElasticShift(p);
    float u = 2.0f * t;
    return Pow2(-10.0f * u) * std::sin((u - s) * (2.0f * Pi) / p) + 1.0f;
}

float EasingFunctionsSingle::EaseInOutElastic(float t, float m) {
    if (t == 0.0f || t == 1.0f) return t;
    float p = 1.0f - m;
    float s = ElasticShift(p);
    // w runs from -1 to 1 and is 0 at the midpoint, where the sine is -1 and both branches give
    // 0.5.
    float w = 2.0f * t - 1.0f;
    if (2.0f * t < 1.0f) return -0.5f * (Pow2(10.0f * w) * std::sin((w - s) * (2.0f * Pi) / p));
    return Pow2(-10.0f * w) * std::sin((w - s) * (2.0f * Pi) / p) * 0.5f + 1.0f;
}

float EasingFunctionsSingle::EaseOutBounce(float t) { return EasingFunction::EaseOutBounce(0.0f, 1.0f, t); }
float EasingFunctionsSingle::EaseInBounce(float t) { return 1.0f - EaseOutBounce(1.0f - t); }

float EasingFunctionsSingle::EaseInOutBounce(float t) {
    // The first half is EaseInBounce at 2t, halved; the second is EaseOutBounce, halved and raised
    // by 0.5.
    if (t < 0.5f) return (1.0f - EaseOutBounce(1.0f - 2.0f * t)) * 0.5f;
    return EaseOutBounce(2.0f * t - 1.0f) * 0.5f + 0.5f;
}

float EasingFunctionsSingle::SmoothStep(float t) { return t * t * (3.0f - 2.0f * t); }
// Slope and curvature are both 0 at t = 0 and t = 1, while SmoothStep flattens only the slope.
float EasingFunctionsSingle::SmootherStep(float t) { return t * t * t * (t * (6.0f * t - 15.0f) + 10.0f); }
