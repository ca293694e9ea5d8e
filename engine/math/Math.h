#pragma once
// Scalar helpers in single precision. Angles are in degrees unless a name says radians.
#include <cmath>
#include <initializer_list>
#include <limits>
#include <type_traits>

namespace engine {

struct Math {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // The smallest positive normal float. Denormals are left out on purpose: they are slow on some targets
    // and flushed to zero on others, so a comparison against them would not behave the same everywhere.
    static constexpr float Epsilon = 1.17549435e-38f;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    // Min, Max and Clamp take mixed argument types (Clamp(x, 0, 1) with a float x) and return their common
    // type, so int arguments give int results and no call is ambiguous.
    template <class T>
        requires std::is_arithmetic_v<T>
    static constexpr T Abs(T value) {
        return value < T(0) ? -value : value;
    }
    template <class A, class B>
        requires std::is_arithmetic_v<A> && std::is_arithmetic_v<B>
    static constexpr std::common_type_t<A, B> Min(A a, B b) {
        using T = std::common_type_t<A, B>;
        return T(a) < T(b) ? T(a) : T(b);
    }
    template <class A, class B>
        requires std::is_arithmetic_v<A> && std::is_arithmetic_v<B>
    static constexpr std::common_type_t<A, B> Max(A a, B b) {
        using T = std::common_type_t<A, B>;
        return T(a) > T(b) ? T(a) : T(b);
    }
    // An empty list gives 0.
    static float Min(std::initializer_list<float> values);
    static float Max(std::initializer_list<float> values);
    static int Min(std::initializer_list<int> values);
    static int Max(std::initializer_list<int> values);

    // 1 for zero and positives, -1 for negatives.
    static constexpr float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

    template <class V, class L, class H>
        requires std::is_arithmetic_v<V> && std::is_arithmetic_v<L> && std::is_arithmetic_v<H>
    static constexpr std::common_type_t<V, L, H> Clamp(V value, L min, H max) {
        using T = std::common_type_t<V, L, H>;
        if (T(value) < T(min)) return T(min);
        if (T(value) > T(max)) return T(max);
        return T(value);
    }
    static constexpr float Clamp01(float value) { return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value); }

    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // 0 when a == b, so a zero-length range never divides by zero.
    static constexpr float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }
    // Equal up to a relative tolerance of 1e-6, with an absolute floor for values near zero.
    static bool Approximately(float a, float b);

    static float MoveTowards(float current, float target, float maxDelta);
    // Like MoveTowards, but takes the short way around 360 degrees.
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    // The shortest difference from current to target, in [-180, 180].
    static float DeltaAngle(float current, float target);
    static float LerpAngle(float a, float b, float t);
    // t wrapped into [0, length); negatives wrap from the top.
    static float Repeat(float t, float length);
    // t bounced between 0 and length.
    static float PingPong(float t, float length);
    static float SmoothStep(float from, float to, float t);
    // A critically damped spring toward target that never overshoots it. velocity is the caller's state.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                            float maxSpeed = Infinity, float deltaTime = 1.0f / 60.0f);

    // Halves go to the even neighbour (0.5 -> 0, 1.5 -> 2, -0.5 -> -0), whatever the rounding mode.
    static float Round(float value);
    static float Floor(float value) { return std::floor(value); }
    static float Ceil(float value) { return std::ceil(value); }
    // The ToInt forms saturate at the int range and give 0 for NaN rather than overflowing.
    static int RoundToInt(float value);
    static int FloorToInt(float value);
    static int CeilToInt(float value);

    static float Sqrt(float value) { return std::sqrt(value); }
    static float Pow(float value, float power) { return std::pow(value, power); }
    static float Exp(float power) { return std::exp(power); }
    static float Log(float value) { return std::log(value); }
    static float Log(float value, float base) { return std::log(value) / std::log(base); }
    static float Log10(float value) { return std::log10(value); }
    static float Sin(float radians) { return std::sin(radians); }
    static float Cos(float radians) { return std::cos(radians); }
    static float Tan(float radians) { return std::tan(radians); }
    static float Asin(float value) { return std::asin(value); }
    static float Acos(float value) { return std::acos(value); }
    static float Atan(float value) { return std::atan(value); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }

    // Zero and negatives are not powers of two.
    static constexpr bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }
    // The smallest power of two >= value (1 for values <= 1; saturates at 2^30).
    static int NextPowerOfTwo(int value);
    // The nearer of the powers of two around value; the larger one on a tie.
    static int ClosestPowerOfTwo(int value);
};

}  // namespace engine
