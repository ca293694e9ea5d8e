/*
 * Holds the scalar helpers that need special cases or the math library. The angle functions build
 * on DeltaAngle, which wraps through Repeat, and the ToInt forms share SaturatingToInt. SmoothDamp
 * carries state between steps, in the velocity that the caller keeps and passes back in.
 */
#include "engine/math/Math.h"

#include <algorithm>

namespace engine {

namespace {

template <class T>
T ListMin(std::initializer_list<T> values) {
    // std::min on an empty list is undefined, so the size is tested first.
    return values.size() == 0 ? T(0) : std::min(values);
}

template <class T>
T ListMax(std::initializer_list<T> values) {
    return values.size() == 0 ? T(0) : std::max(values);
}

int SaturatingToInt(float value) {
    if (std::isnan(value)) return 0;
    // 2^31 is exactly representable; every float below it converts without overflow.
    constexpr float limit = 2147483648.0f;
    if (value >= limit) return std::numeric_limits<int>::max();
    // -2^31 itself fits an int, hence < here but >= above. Casting a value outside the range would
    // be undefined.
    if (value < -limit) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

}  // namespace

float Math::Min(std::initializer_list<float> values) { return ListMin(values); }
float Math::Max(std::initializer_list<float> values) { return ListMax(values); }
int Math::Min(std::initializer_list<int> values) { return ListMin(values); }
int Math::Max(std::initializer_list<int> values) { return ListMax(values); }

bool Math::Approximately(float a, float b) {
    // The tolerance grows with the values: around 1000 it is about 0.001. The fixed floor lets 0
    // equal 0, since the relative part is then 0 and the comparison is strict.
    return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

float Math::MoveTowards(float current, float target, float maxDelta) {
    // Returning target itself lands on it exactly instead of stepping past it.
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Math::MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    // Aims at current + delta rather than target to keep the short way, so the result is not
    // wrapped: 350 towards 10 by 15 gives 365.
    return MoveTowards(current, current + delta, maxDelta);
}

float Math::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // From 10 to 350 the wrapped difference is 340, which becomes -20.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Math::LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float Math::Repeat(float t, float length) {
    // floor rounds down for negatives too: -1 with length 3 gives -1 + 3 = 2. The clamp catches
    // rounding errors at the ends.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Math::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    // For length 3, t = 4 gives 3 - 1 = 2, on the way back down.
    return length - Abs(t - length);
}

float Math::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Math::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                       float deltaTime) {
    // No time passed: nothing moves, and the overshoot correction below would divide by zero.
    if (!(deltaTime > 0.0f)) return current;
    // Keeps the division below away from zero.
    smoothTime = Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // A cheap, accurate stand-in for exp(-x) over the range a frame step covers.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float maxChange = maxSpeed * smoothTime;
    float change = Clamp(current - target, -maxChange, maxChange);
    // target is pulled closer on the next line to limit the speed, so the real one is kept for the
    // overshoot check.
    float goal = target;
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True when output has reached or passed goal from the side current was on. Clearing velocity
    // keeps the next step from carrying on beyond it.
    if ((goal - current > 0.0f) == (output > goal)) {
        output = goal;
        velocity = 0.0f;
    }
    return output;
}

float Math::Round(float value) {
    float rounded = std::round(value);  // halves away from zero
    // Exact halves are redone by rounding half the value and doubling it: 2.5 gives 2 *
    // round(1.25) = 2, and 3.5 gives 2 * round(1.75) = 4.
    if (Abs(value - std::trunc(value)) == 0.5f) rounded = 2.0f * std::round(value * 0.5f);
    return rounded;
}

int Math::RoundToInt(float value) { return SaturatingToInt(Round(value)); }
int Math::FloorToInt(float value) { return SaturatingToInt(std::floor(value)); }
int Math::CeilToInt(float value) { return SaturatingToInt(std::ceil(value)); }

int Math::NextPowerOfTwo(int value) {
    if (value <= 1) return 1;
    // Doubling 2^30 would overflow int, so the loop must not be asked to go past it.
    if (value > (1 << 30)) return 1 << 30;
    int power = 1;
    while (power < value) power <<= 1;
    return power;
}

int Math::ClosestPowerOfTwo(int value) {
    int upper = NextPowerOfTwo(value);
    if (upper == value || upper == 1) return upper;
    int lower = upper >> 1;
    // 5 is 1 from 4 and 3 from 8, so it gives 4; 6 is a tie and gives 8. Above 2^30, upper - value
    // is negative and upper wins.
    return value - lower < upper - value ? lower : upper;
}

}  // namespace engine
