/*
 * Computes easing curves between start and end, with value as the progress from 0 to 1. A curve is
 * a unit shape scaled by c = end - start and then moved by start, so it also works when end is
 * below start. Functions with a trailing D are a second family that uses the difference alone and
 * adds no start. Two tables hold both families in the same order, and the lookups at the bottom
 * pick from them by the Ease's number. Linear, Spring and SpringD clamp value; the others use it
 * as given.
 */
#include "game/GameScripts/Utilities/Easing/EasingFunction.h"

#include <cmath>

#include "engine/math/Math.h"

namespace {

using engine::Math;

constexpr float Pi = Math::PI;
// Sets how far the back curves swing past their ends. With this number EaseInBack dips about 10%
// of the range below start, near value 0.42.
constexpr float BackOvershoot = 1.70158f;
// The in-out curve halves the height of each half, so it needs a larger number, about 2.595, to
// keep a swing of about 10%.
constexpr float BackInOutOvershoot = BackOvershoot * 1.525f;
// Length of one full swing of the elastic sine, measured in value, or in the doubled value for the
// in-out curve.
constexpr float ElasticPeriod = 0.3f;
// A quarter of a period puts the sine at -1 where the swing is strongest. In EaseOutElastic at
// value 0 this gives -c + c, which is exactly the start.
constexpr float ElasticShift = ElasticPeriod / 4.0f;
constexpr float ElasticFrequency = 2.0f * Pi / ElasticPeriod;
// This is 2.75 squared, so the first arc reaches 1 just at t = 1 / 2.75, where ArcAt changes to
// the next one.
constexpr float Bounce = 7.5625f;
// Factor from differentiating a power of two: the slope of 2^x is ln 2 * 2^x.
constexpr float Ln2 = EasingFunction::NATURAL_LOG_OF_2;

float Pow2(float x) { return std::pow(2.0f, x); }

// The bounce parabola that covers t, with the t shifted to its apex.
struct BounceArc {
    // Keeps its sign: the curve squares it, but EaseOutBounceD uses it directly to tell falling
    // from rising.
    float shifted;
    float lift;
};

// Shift and lift are paired so that neighbouring arcs meet at height 1. The second arc is centred
// on 1.5 / 2.75 and reaches 0.5 / 2.75 to either side, where the parabola gives 0.25, and 0.25 +
// 0.75 = 1. Changing one number alone would make the curve jump at a border.
BounceArc ArcAt(float t) {
    if (t < 1.0f / 2.75f) return {t, 0.0f};
    if (t < 2.0f / 2.75f) return {t - 1.5f / 2.75f, 0.75f};
    if (t < 2.5f / 2.75f) return {t - 2.25f / 2.75f, 0.9375f};
    return {t - 2.625f / 2.75f, 0.984375f};
}

}  // namespace

float EasingFunction::EaseInQuad(float start, float end, float value) {
    float c = end - start;
    return c * value * value + start;
}

float EasingFunction::EaseOutQuad(float start, float end, float value) {
    float c = end - start;
    // The factor value - 2 is negative throughout the range, which cancels the minus on c: at
    // value 1 it gives -c * 1 * -1 = c.
    return -c * value * (value - 2.0f) + start;
}

float EasingFunction::EaseInOutQuad(float start, float end, float value) {
    float c = end - start;
    // Doubling maps the two halves to 0..1 and 1..2. Value 0.25 gives u = 0.5 and c * 0.125; at
    // value 0.5 the second formula gives c * 0.5, where the first one also arrives.
    float u = value / 0.5f;
    if (u < 1.0f) return c * 0.5f * u * u + start;
    u -= 1.0f;
    return -c * 0.5f * (u * (u - 2.0f) - 1.0f) + start;
}

float EasingFunction::EaseInCubic(float start, float end, float value) {
    float c = end - start;
    return c * value * value * value + start;
}

float EasingFunction::EaseOutCubic(float start, float end, float value) {
    float c = end - start;
    // Shifting to -1..0 turns the ease-in power into an ease-out. At value 0.5, t is -0.5 and the
    // result is c * (1 - 0.125) = 0.875c.
    float t = value - 1.0f;
    return c * (t * t * t + 1.0f) + start;
}

float EasingFunction::EaseInOutCubic(float start, float end, float value) {
    float c = end - start;
    float u = value / 0.5f;
    if (u < 1.0f) return c * 0.5f * u * u * u + start;
    // Moves the second half to -1..0, so that it starts at c * 0.5 * (-1 + 2), half the range, and
    // ends at the full range when u is 0.
    u -= 2.0f;
    return c * 0.5f * (u * u * u + 2.0f) + start;
}

float EasingFunction::EaseInQuart(float start, float end, float value) {
    float c = end - start;
    return c * value * value * value * value + start;
}

float EasingFunction::EaseOutQuart(float start, float end, float value) {
    float c = end - start;
    float t = value - 1.0f;
    // An even power loses the sign of t, so unlike the cubic this one subtracts 1 and negates c.
    // At value 0.5 that is -c * (0.0625 - 1) = 0.9375c.
    return -c * (t * t * t * t - 1.0f) + start;
}

float EasingFunction::EaseInOutQuart(float start, float end, float value) {
    float c = end - start;
    float u = value / 0.5f;
    if (u < 1.0f) return c * 0.5f * u * u * u * u + start;
    u -= 2.0f;
    // Even power again: at u = -1 this is -c * 0.5 * (1 - 2), which meets the first half at c *
    // 0.5.
    return -c * 0.5f * (u * u * u * u - 2.0f) + start;
}

float EasingFunction::EaseInQuint(float start, float end, float value) {
    float c = end - start;
    return c * value * value * value * value * value + start;
}

float EasingFunction::EaseOutQuint(float start, float end, float value) {
    float c = end - start;
    float t = value - 1.0f;
    return c * (t * t * t * t * t + 1.0f) + start;
}

float EasingFunction::EaseInOutQuint(float start, float end, float value) {
    float c = end - start;
    float u = value / 0.5f;
    if (u < 1.0f) return c * 0.5f * u * u * u * u * u + start;
    u -= 2.0f;
    return c * 0.5f * (u * u * u * u * u + 2.0f) + start;
}

float EasingFunction::EaseInSine(float start, float end, float value) {
    float c = end - start;
    // The cosine falls from 1 to 0, so the added c is what makes the curve begin at start. At
    // value 0.5 it has covered about 0.29c.
    return -c * std::cos(value * (Pi * 0.5f)) + c + start;
}

float EasingFunction::EaseOutSine(float start, float end, float value) {
    float c = end - start;
    return c * std::sin(value * (Pi * 0.5f)) + start;
}

float EasingFunction::EaseInOutSine(float start, float end, float value) {
    float c = end - start;
    // Half a turn of the cosine, from 1 to -1, covers both halves without a branch.
    return -c * 0.5f * (std::cos(Pi * value) - 1.0f) + start;
}

float EasingFunction::EaseInExpo(float start, float end, float value) {
    float c = end - start;
    // A power of two does not reach zero: at value 0 the result is start + c / 1024, and only
    // value 1 hits its end exactly.
    return c * Pow2(10.0f * (value - 1.0f)) + start;
}

float EasingFunction::EaseOutExpo(float start, float end, float value) {
    float c = end - start;
    // The other way round from EaseInExpo: exact at value 0, and c / 1024 short of end at value 1.
    return c * (-Pow2(-10.0f * value) + 1.0f) + start;
}

float EasingFunction::EaseInOutExpo(float start, float end, float value) {
    float c = end - start;
    float u = value / 0.5f;
    if (u < 1.0f) return c * 0.5f * Pow2(10.0f * (u - 1.0f)) + start;
    u -= 1.0f;
    return c * 0.5f * (-Pow2(-10.0f * u) + 2.0f) + start;
}

float EasingFunction::EaseInCirc(float start, float end, float value) {
    float c = end - start;
    // A quarter circle: value 0.6 gives 1 - 0.8 = 0.2 of the range. Above 1 the root's argument
    // turns negative and the result is NaN.
    return -c * (std::sqrt(1.0f - value * value) - 1.0f) + start;
}

float EasingFunction::EaseOutCirc(float start, float end, float value) {
    float c = end - start;
    float t = value - 1.0f;
    return c * std::sqrt(1.0f - t * t) + start;
}

float EasingFunction::EaseInOutCirc(float start, float end, float value) {
    float c = end - start;
    float u = value / 0.5f;
    if (u < 1.0f) return -c * 0.5f * (std::sqrt(1.0f - u * u) - 1.0f) + start;
    // Without this shift u would lie in 1..2 and the root below would get a negative argument.
    u -= 2.0f;
    return c * 0.5f * (std::sqrt(1.0f - u * u) + 1.0f) + start;
}

float EasingFunction::Linear(float start, float end, float value) {
    return start + (end - start) * Math::Clamp01(value);
}

float EasingFunction::Spring(float start, float end, float value) {
    // The clamp is needed here as well as tidy: for t above 1 the power would have a negative base
    // with a fractional exponent, which gives NaN.
    float t = Math::Clamp01(value);
    // A fading sine wobble is added to t and the sum is stretched by a gain that falls from 2.2 to
    // 1. Both ends are exact: at t = 0 sine and t are zero, at t = 1 the wobble is multiplied by
    // zero and the gain is 1.
    float g = (std::sin(t * Pi * (0.2f + 2.5f * t * t * t)) * std::pow(1.0f - t, 2.2f) + t) * (1.0f + 1.2f * (1.0f - t));
    return start + (end - start) * g;
}

float EasingFunction::EaseInBounce(float start, float end, float value) {
    float c = end - start;
    // The out curve run backwards and upside down. It is called from 0 to c so that start is added
    // just once, here.
    return c - EaseOutBounce(0.0f, c, 1.0f - value) + start;
}

float EasingFunction::EaseOutBounce(float start, float end, float value) {
    float c = end - start;
    BounceArc arc = ArcAt(value);
    // At value 0.5 the second arc applies: shifted is about -0.0455, the parabola gives 0.0156,
    // and with the lift of 0.75 the result is about 0.766c.
    return c * (Bounce * arc.shifted * arc.shifted + arc.lift) + start;
}

float EasingFunction::EaseInOutBounce(float start, float end, float value) {
    float c = end - start;
    // Each half plays a whole bounce at double speed and half height, the second one raised by c *
    // 0.5 to continue where the first ends.
    if (value < 0.5f) return EaseInBounce(0.0f, c, value * 2.0f) * 0.5f + start;
    return EaseOutBounce(0.0f, c, value * 2.0f - 1.0f) * 0.5f + c * 0.5f + start;
}

float EasingFunction::EaseInBack(float start, float end, float value) {
    float c = end - start;
    const float s = BackOvershoot;
    return c * value * value * ((s + 1.0f) * value - s) + start;
}

float EasingFunction::EaseOutBack(float start, float end, float value) {
    float c = end - start;
    const float s = BackOvershoot;
    float t = value - 1.0f;
    // Mirror of EaseInBack: t runs from -1 to 0, and the curve passes end by about 10% near value
    // 0.58 before it settles.
    return c * (t * t * ((s + 1.0f) * t + s) + 1.0f) + start;
}

float EasingFunction::EaseInOutBack(float start, float end, float value) {
    float c = end - start;
    const float s = BackInOutOvershoot;
    float u = value / 0.5f;
    if (u < 1.0f) return c * 0.5f * (u * u * ((s + 1.0f) * u - s)) + start;
    u -= 2.0f;
    return c * 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f) + start;
}

float EasingFunction::EaseInElastic(float start, float end, float value) {
    float c = end - start;
    // The ends are returned directly because the formula does not land on both: at value 0 it
    // would give start - c / 2048.
    if (value == 0.0f) return start;
    if (value == 1.0f) return start + c;
    float t = value - 1.0f;
    return -(c * Pow2(10.0f * t) * std::sin((t - ElasticShift) * ElasticFrequency)) + start;
}

float EasingFunction::EaseOutElastic(float start, float end, float value) {
    float c = end - start;
    if (value == 0.0f) return start;
    // Here it is the far end that the formula misses, by c / 2048 above end.
    if (value == 1.0f) return start + c;
    return c * Pow2(-10.0f * value) * std::sin((value - ElasticShift) * ElasticFrequency) + c + start;
}

float EasingFunction::EaseInOutElastic(float start, float end, float value) {
    float c = end - start;
    if (value == 0.0f) return start;
    float u = value / 0.5f;
    // The doubled value is 2 exactly when value is 1, so this is the far-end shortcut.
    if (u == 2.0f) return start + c;
    // Centres the swing on the middle: w runs from -1 to 1, and at w = 0 both formulas below give
    // half the range.
    float w = u - 1.0f;
    if (u < 1.0f) return -0.5f * (c * Pow2(10.0f * w) * std::sin((w - ElasticShift) * ElasticFrequency)) + start;
    return c * Pow2(-10.0f * w) * std::sin((w - ElasticShift) * ElasticFrequency) * 0.5f + c + start;
}

float EasingFunction::EaseInQuadD(float start, float end, float value) { return 2.0f * (end - start) * value; }

float EasingFunction::EaseOutQuadD(float start, float end, float value) {
    float c = end - start;
    // The product rule on value * (value - 2), which adds up to 2c * (1 - value): 2c at the start
    // and 0 at the end.
    return -c * value - c * (value - 2.0f);
}

float EasingFunction::EaseInOutQuadD(float start, float end, float value) {
    float c = end - start;
    float u = value / 0.5f;
    if (u < 1.0f) return c * u;
    u -= 1.0f;
    return c * (1.0f - u);
}

float EasingFunction::EaseInCubicD(float start, float end, float value) {
    return 3.0f * (end - start) * value * value;
}

float EasingFunction::EaseOutCubicD(float start, float end, float value) {
    float t = value - 1.0f;
    // The square makes the sign of t irrelevant, so the slope has the sign of end - start. At
    // value 0.5 it is 0.75 of the range.
    return 3.0f * (end - start) * t * t;
}

float EasingFunction::EaseInOutCubicD(float start, float end, float value) {
    float c = end - start;
    float u = value / 0.5f;
    if (u >= 1.0f) u -= 2.0f;
    return 1.5f * c * u * u;
}

float EasingFunction::EaseInQuartD(float start, float end, float value) {
    return 4.0f * (end - start) * value * value * value;
}

float EasingFunction::EaseOutQuartD(float start, float end, float value) {
    float t = value - 1.0f;
    // The cube of t is negative or zero within the range, and the minus turns the slope back to
    // the direction of travel: at value 0.5 it is -4 * -0.125 = 0.5 of the range.
    return -4.0f * (end - start) * t * t * t;
}

float EasingFunction::EaseInOutQuartD(float start, float end, float value) {
    float c = end - start;
    float u = value / 0.5f;
    if (u < 1.0f) return 2.0f * c * u * u * u;
    u -= 2.0f;
    return -2.0f * c * u * u * u;
}

float EasingFunction::EaseInQuintD(float start, float end, float value) {
    return 5.0f * (end - start) * value * value * value * value;
}

float EasingFunction::EaseOutQuintD(float start, float end, float value) {
    float t = value - 1.0f;
    return 5.0f * (end - start) * t * t * t * t;
}

float EasingFunction::EaseInOutQuintD(float start, float end, float value) {
    float c = end - start;
    float u = value / 0.5f;
    if (u >= 1.0f) u -= 2.0f;
    return 2.5f * c * u * u * u * u;
}

float EasingFunction::EaseInSineD(float start, float end, float value) {
    // The factor Pi / 2 comes from the angle inside the cosine. The slope rises from 0 to about
    // 1.57 times the range.
    return (end - start) * 0.5f * Pi * std::sin(0.5f * Pi * value);
}

float EasingFunction::EaseOutSineD(float start, float end, float value) {
    return (end - start) * 0.5f * Pi * std::cos(0.5f * Pi * value);
}

float EasingFunction::EaseInOutSineD(float start, float end, float value) {
    // Half the height times Pi from the angle; steepest at value 0.5 and zero at both ends.
    return (end - start) * 0.5f * Pi * std::sin(Pi * value);
}

float EasingFunction::EaseInExpoD(float start, float end, float value) {
    // The 10 comes from the exponent and Ln2 from the base. At value 1 the slope is about 6.93
    // times the range.
    return (end - start) * 10.0f * Ln2 * Pow2(10.0f * (value - 1.0f));
}

float EasingFunction::EaseOutExpoD(float start, float end, float value) {
    return (end - start) * 10.0f * Ln2 * Pow2(-10.0f * value);
}

float EasingFunction::EaseInOutExpoD(float start, float end, float value) {
    float c = end - start;
    float u = value / 0.5f;
    if (u < 1.0f) return 5.0f * c * Ln2 * Pow2(10.0f * (u - 1.0f));
    u -= 1.0f;
    return 5.0f * c * Ln2 * Pow2(-10.0f * u);
}

float EasingFunction::EaseInCircD(float start, float end, float value) {
    // At value 0.6 this is 0.6 / 0.8 = 0.75 of the range. The circle becomes vertical at value 1,
    // where the divisor is zero and the result is not finite.
    return (end - start) * value / std::sqrt(1.0f - value * value);
}

float EasingFunction::EaseOutCircD(float start, float end, float value) {
    float t = value - 1.0f;
    // The vertical end is at value 0 here, where t is -1 and the divisor is zero.
    return -(end - start) * t / std::sqrt(1.0f - t * t);
}

float EasingFunction::EaseInOutCircD(float start, float end, float value) {
    float c = end - start;
    float u = value / 0.5f;
    if (u < 1.0f) return c * u / (2.0f * std::sqrt(1.0f - u * u));
    u -= 2.0f;
    return -c * u / (2.0f * std::sqrt(1.0f - u * u));
}

// A straight line has the same slope everywhere, so value is left unnamed.
float EasingFunction::LinearD(float start, float end, float) { return end - start; }

float EasingFunction::SpringD(float start, float end, float value) {
    float t = Math::Clamp01(value);
    float rest = 1.0f - t;
    float angle = Pi * t * (0.2f + 2.5f * t * t * t);
    // Derivative of the angle: multiplied out it is Pi * (0.2t + 2.5t^4), which gives Pi * (0.2 +
    // 10t^3).
    float angleD = Pi * (0.2f + 10.0f * t * t * t);
    float wave = std::sin(angle) * std::pow(rest, 2.2f) + t;
    float waveD = std::cos(angle) * angleD * std::pow(rest, 2.2f) - 2.2f * std::sin(angle) * std::pow(rest, 1.2f) + 1.0f;
    float gain = 1.0f + 1.2f * rest;
    // Product rule for wave * gain, where gain falls by 1.2 per unit of t. At t = 0 this is about
    // 1.63 * 2.2 = 3.58c; at t = 1 it is 1 - 1.2 = -0.2c, as the curve comes back down to end.
    return (end - start) * (waveD * gain - 1.2f * wave);
}

float EasingFunction::EaseInBounceD(float start, float end, float value) {
    // Mirroring negates both the curve and its argument, and the two signs cancel, so the out
    // slope is read at 1 - value unchanged.
    return EaseOutBounceD(0.0f, end - start, 1.0f - value);
}

float EasingFunction::EaseOutBounceD(float start, float end, float value) {
    // The lift is constant within an arc and drops out. The slope jumps at a border: at 1 / 2.75
    // it goes from 5.5 to -2.75 times the range.
    return 2.0f * Bounce * (end - start) * ArcAt(value).shifted;
}

float EasingFunction::EaseInOutBounceD(float start, float end, float value) {
    float c = end - start;
    if (value < 0.5f) return EaseInBounceD(0.0f, c, value * 2.0f) * 0.5f;
    return EaseOutBounceD(0.0f, c, value * 2.0f - 1.0f) * 0.5f;
}

float EasingFunction::EaseInBackD(float start, float end, float value) {
    float c = end - start;
    const float s = BackOvershoot;
    // Negative up to value 2s / (3(s + 1)), about 0.42, where the dip turns; at value 1 it is
    // about 4.70c.
    return 3.0f * (s + 1.0f) * c * value * value - 2.0f * s * c * value;
}

float EasingFunction::EaseOutBackD(float start, float end, float value) {
    float c = end - start;
    const float s = BackOvershoot;
    float t = value - 1.0f;
    // At value 0, t is -1 and the slope is about 4.70c; it turns negative after value 0.58, once
    // the curve is past end and coming back.
    return c * ((s + 1.0f) * 3.0f * t * t + 2.0f * s * t);
}

float EasingFunction::EaseInOutBackD(float start, float end, float value) {
    float c = end - start;
    const float s = BackInOutOvershoot;
    float u = value / 0.5f;
    if (u < 1.0f) return 0.5f * c * ((s + 1.0f) * 3.0f * u * u - 2.0f * s * u);
    u -= 2.0f;
    return 0.5f * c * ((s + 1.0f) * 3.0f * u * u + 2.0f * s * u);
}

float EasingFunction::EaseInElasticD(float start, float end, float value) {
    float c = end - start;
    float t = value - 1.0f;
    float x = (t - ElasticShift) * ElasticFrequency;
    // Product rule: the first term is the growth of the power, the second the swing of the sine.
    // The curve's exact ends have no counterpart here; at value 1 the sine is -1 and the cosine 0,
    // which leaves about 6.93c.
    return -c * Pow2(10.0f * t) * (10.0f * Ln2 * std::sin(x) + ElasticFrequency * std::cos(x));
}

float EasingFunction::EaseOutElasticD(float start, float end, float value) {
    float c = end - start;
    float x = (value - ElasticShift) * ElasticFrequency;
    // The power decays here, so its term is subtracted. At value 0 the sine is -1, which again
    // leaves about 6.93c.
    return c * Pow2(-10.0f * value) * (ElasticFrequency * std::cos(x) - 10.0f * Ln2 * std::sin(x));
}

float EasingFunction::EaseInOutElasticD(float start, float end, float value) {
    float c = end - start;
    float w = value / 0.5f - 1.0f;
    float x = (w - ElasticShift) * ElasticFrequency;
    if (w < 0.0f) return -0.5f * c * Pow2(10.0f * w) * (10.0f * Ln2 * std::sin(x) + ElasticFrequency * std::cos(x));
    return 0.5f * c * Pow2(-10.0f * w) * (ElasticFrequency * std::cos(x) - 10.0f * Ln2 * std::sin(x));
}

namespace {

// Indexed by the Ease's number, so the order must follow the enum. An entry too many does not
// compile, but one too few leaves a null pointer at the end.
constexpr EasingFunction::Function Easings[EasingFunction::EaseCount] = {
    EasingFunction::EaseInQuad,     EasingFunction::EaseOutQuad,     EasingFunction::EaseInOutQuad,
    EasingFunction::EaseInCubic,    EasingFunction::EaseOutCubic,    EasingFunction::EaseInOutCubic,
    EasingFunction::EaseInQuart,    EasingFunction::EaseOutQuart,    EasingFunction::EaseInOutQuart,
    EasingFunction::EaseInQuint,    EasingFunction::EaseOutQuint,    EasingFunction::EaseInOutQuint,
    EasingFunction::EaseInSine,     EasingFunction::EaseOutSine,     EasingFunction::EaseInOutSine,
    EasingFunction::EaseInExpo,     EasingFunction::EaseOutExpo,     EasingFunction::EaseInOutExpo,
    EasingFunction::EaseInCirc,     EasingFunction::EaseOutCirc,     EasingFunction::EaseInOutCirc,
    EasingFunction::Linear,         EasingFunction::Spring,          EasingFunction::EaseInBounce,
    EasingFunction::EaseOutBounce,  EasingFunction::EaseInOutBounce, EasingFunction::EaseInBack,
    EasingFunction::EaseOutBack,    EasingFunction::EaseInOutBack,   EasingFunction::EaseInElastic,
    EasingFunction::EaseOutElastic, EasingFunction::EaseInOutElastic,
};

// Must keep the same order as Easings, or an Ease would get the slope function of another curve.
constexpr EasingFunction::Function Derivatives[EasingFunction::EaseCount] = {
    EasingFunction::EaseInQuadD,     EasingFunction::EaseOutQuadD,     EasingFunction::EaseInOutQuadD,
    EasingFunction::EaseInCubicD,    EasingFunction::EaseOutCubicD,    EasingFunction::EaseInOutCubicD,
    EasingFunction::EaseInQuartD,    EasingFunction::EaseOutQuartD,    EasingFunction::EaseInOutQuartD,
    EasingFunction::EaseInQuintD,    EasingFunction::EaseOutQuintD,    EasingFunction::EaseInOutQuintD,
    EasingFunction::EaseInSineD,     EasingFunction::EaseOutSineD,     EasingFunction::EaseInOutSineD,
    EasingFunction::EaseInExpoD,     EasingFunction::EaseOutExpoD,     EasingFunction::EaseInOutExpoD,
    EasingFunction::EaseInCircD,     EasingFunction::EaseOutCircD,     EasingFunction::EaseInOutCircD,
    EasingFunction::LinearD,         EasingFunction::SpringD,          EasingFunction::EaseInBounceD,
    EasingFunction::EaseOutBounceD,  EasingFunction::EaseInOutBounceD, EasingFunction::EaseInBackD,
    EasingFunction::EaseOutBackD,    EasingFunction::EaseInOutBackD,   EasingFunction::EaseInElasticD,
    EasingFunction::EaseOutElasticD, EasingFunction::EaseInOutElasticD,
};

// An enum can hold a number that has no name, for instance after a cast, so the index is checked
// at both ends before a table is read.
bool Known(EasingFunction::Ease ease) {
    auto index = static_cast<std::int32_t>(ease);
    return index >= 0 && index < EasingFunction::EaseCount;
}

}  // namespace

// An unknown ease gives 0, not start, so the result may lie outside the range from start to end.
float EasingFunction::Evaluate(Ease ease, float start, float end, float value) {
    Function f = GetEasingFunction(ease);
    return f == nullptr ? 0.0f : f(start, end, value);
}

// Returns null for an unknown ease, so callers must test the pointer before calling it, as
// Evaluate does.
EasingFunction::Function EasingFunction::GetEasingFunction(Ease ease) {
    return Known(ease) ? Easings[static_cast<std::int32_t>(ease)] : nullptr;
}

EasingFunction::Function EasingFunction::GetEasingFunctionDerivative(Ease ease) {
    return Known(ease) ? Derivatives[static_cast<std::int32_t>(ease)] : nullptr;
}
