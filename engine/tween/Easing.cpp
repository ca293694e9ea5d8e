/*
 * Turns a time within a duration into an eased share by the closed formula of the ease asked for.
 * The inline entry in the header answers the default ease of a positive duration itself and sends
 * the rest to one switch, which divides time by duration and picks the formula. Nothing is kept
 * between calls; the elastic cases only adjust their own copy of the amplitude. The in-out cases
 * built on a doubled share use one half of the curve while it is below 1 and a shifted half from
 * there on.
 */
#include "engine/tween/Easing.h"

#include <cmath>

#include "engine/math/Math.h"

namespace engine {
namespace {

constexpr float HalfPi = Math::PI * 0.5f;
constexpr float TwoPi = Math::PI * 2.0f;

float OutBounce(float t) {
    // Four parabolas of falling height, joined where each touches 1.
    constexpr float k = 7.5625f;
    // k is 2.75 squared, so this piece climbs from 0 to exactly 1 at t = 1 / 2.75.
    if (t < 1.0f / 2.75f) return k * t * t;
    if (t < 2.0f / 2.75f) {
        // Measures t from the middle of the piece, its lowest point: 0.75 there, and 0.25 + 0.75 =
        // 1 at both edges, 0.5 / 2.75 away.
        t -= 1.5f / 2.75f;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return k * t * t + 0.9375f;
    }
    // The last piece is lowest at 2.625 / 2.75 and gives 0.015625 + 0.984375 = 1 at t = 1.
    t -= 2.625f / 2.75f;
    return k * t * t + 0.984375f;
}

// The same bounce turned around in both time and value, so it starts at 1 - OutBounce(1) = 0.
float InBounce(float t) { return 1.0f - OutBounce(1.0f - t); }

// The phase shift that makes an elastic swing start at 0; an amplitude below 1 cannot reach the end and is
// raised to 1.
float ElasticShift(float& amplitude, float period) {
    if (amplitude < 1.0f) {
        amplitude = 1.0f;
        // The same shift the formula below gives for an amplitude of 1, whose arcsine is a quarter
        // turn. The caller's amplitude is changed too, since the swing has to use the raised
        // value.
        return period / 4.0f;
    }
    // Picks the shift at which amplitude * sin(shift * TwoPi / period) is 1, which cancels the 1
    // in the elastic formulas. An amplitude of 2 gives period / 12.
    return period / TwoPi * std::asin(1.0f / amplitude);
}

}  // namespace

float Easing::EvaluateNamed(Ease ease, float time, float duration, float s, float period) {
    // Written as a negation so that a NaN duration also ends here, before the division.
    if (!(duration > 0.0f)) return 1.0f;
    const float t = time / duration;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * HalfPi);
        case Ease::OutSine:
            return std::sin(t * HalfPi);
        case Ease::InOutSine:
            return -0.5f * (std::cos(Math::PI * t) - 1.0f);
        case Ease::InQuad:
            return t * t;
        case Ease::Unset:
        case Ease::OutQuad:
            return OutQuad(t);
        // The halves meet at 0.5: t = 0.5 makes u 1, then 0, and the result -0.5 * -1. For t =
        // 0.75 it is 0.875.
        case Ease::InOutQuad: {
            float u = t * 2.0f;
            if (u < 1.0f) return 0.5f * u * u;
            u -= 1.0f;
            return -0.5f * (u * (u - 2.0f) - 1.0f);
        }
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            float u = t - 1.0f;
            return u * u * u + 1.0f;
        }
        case Ease::InOutCubic: {
            float u = t * 2.0f;
            if (u < 1.0f) return 0.5f * u * u * u;
            u -= 2.0f;
            return 0.5f * (u * u * u + 2.0f);
        }
        case Ease::InQuart:
            return t * t * t * t;
        // An even power loses the sign of u, so the whole term is negated: t = 0.5 gives -(0.0625
        // - 1) = 0.9375.
        case Ease::OutQuart: {
            float u = t - 1.0f;
            return -(u * u * u * u - 1.0f);
        }
        case Ease::InOutQuart: {
            float u = t * 2.0f;
            if (u < 1.0f) return 0.5f * u * u * u * u;
            u -= 2.0f;
            return -0.5f * (u * u * u * u - 2.0f);
        }
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint: {
            float u = t - 1.0f;
            return u * u * u * u * u + 1.0f;
        }
        case Ease::InOutQuint: {
            float u = t * 2.0f;
            if (u < 1.0f) return 0.5f * u * u * u * u * u;
            u -= 2.0f;
            return 0.5f * (u * u * u * u * u + 2.0f);
        }
        // The exponential curves never quite reach their ends, so the ends are exact by definition.
        case Ease::InExpo:
            // At t = 1 the power is already exactly 1, so only the start needs its own case; it
            // would otherwise be 2^-10, about 0.001.
            return time == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::OutExpo:
            return time == duration ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo: {
            if (time == 0.0f) return 0.0f;
            if (time == duration) return 1.0f;
            float u = t * 2.0f;
            if (u < 1.0f) return 0.5f * std::pow(2.0f, 10.0f * (u - 1.0f));
            return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (u - 1.0f)));
        }
        case Ease::InCirc:
            return -(std::sqrt(1.0f - t * t) - 1.0f);
        case Ease::OutCirc: {
            float u = t - 1.0f;
            return std::sqrt(1.0f - u * u);
        }
        case Ease::InOutCirc: {
            float u = t * 2.0f;
            if (u < 1.0f) return -0.5f * (std::sqrt(1.0f - u * u) - 1.0f);
            u -= 2.0f;
            return 0.5f * (std::sqrt(1.0f - u * u) + 1.0f);
        }
        case Ease::InElastic: {
            if (time == 0.0f) return 0.0f;
            if (t == 1.0f) return 1.0f;
            float p = period == 0.0f ? duration * 0.3f : period;
            float shift = ElasticShift(s, p);
            float u = t - 1.0f;
            // The wave is measured in the units of time, not as a share, so the period has to be
            // in the units of the duration.
            return -(s * std::pow(2.0f, 10.0f * u) * std::sin((u * duration - shift) * TwoPi / p));
        }
        case Ease::OutElastic: {
            if (time == 0.0f) return 0.0f;
            if (t == 1.0f) return 1.0f;
            float p = period == 0.0f ? duration * 0.3f : period;
            float shift = ElasticShift(s, p);
            return s * std::pow(2.0f, -10.0f * t) * std::sin((t * duration - shift) * TwoPi / p) + 1.0f;
        }
        case Ease::InOutElastic: {
            if (time == 0.0f) return 0.0f;
            float u = t * 2.0f;
            if (u == 2.0f) return 1.0f;
            float p = period == 0.0f ? duration * 0.45f : period;
            float shift = ElasticShift(s, p);
            // From here u runs from -1 to 1 and its sign picks the growing or the dying half; at u
            // = 0 the second gives -0.5 + 1 = 0.5.
            u -= 1.0f;
            float swing = std::sin((u * duration - shift) * TwoPi / p);
            if (u < 0.0f) return -0.5f * s * std::pow(2.0f, 10.0f * u) * swing;
            return 0.5f * s * std::pow(2.0f, -10.0f * u) * swing + 1.0f;
        }
        case Ease::InBack:
            // Dips below 0 while (s + 1) * t is less than s: with the default overshoot, t = 0.5
            // gives about -0.088.
            return t * t * ((s + 1.0f) * t - s);
        case Ease::OutBack: {
            float u = t - 1.0f;
            return u * u * ((s + 1.0f) * u + s) + 1.0f;
        }
        case Ease::InOutBack: {
            float k = s * 1.525f;
            float u = t * 2.0f;
            if (u < 1.0f) return 0.5f * (u * u * ((k + 1.0f) * u - k));
            u -= 2.0f;
            return 0.5f * (u * u * ((k + 1.0f) * u + k) + 2.0f);
        }
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            if (t < 0.5f) return InBounce(t * 2.0f) * 0.5f;
            return OutBounce(t * 2.0f - 1.0f) * 0.5f + 0.5f;
    }
    // Reached by values outside the enumeration; it is the same formula as OutQuad.
    return -t * (t - 2.0f);
}

}  // namespace engine
