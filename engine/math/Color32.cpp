/*
 * Converts between float and byte colours and blends byte colours, rounding and clamping each
 * channel so that no value wraps when narrowed to 8 bits.
 */
#include "engine/math/Color32.h"

#include <fmt/format.h>

namespace engine {

namespace {

std::uint8_t ToByte(float unit) {
    // NaN fails both comparisons in Clamp and would reach the conversion unclamped.
    if (std::isnan(unit)) return 0;
    // Rounds to the nearest step with ties to even: 0.5 gives 127.5 and so 128.
    return static_cast<std::uint8_t>(Math::RoundToInt(Math::Clamp(unit * 255.0f, 0.0f, 255.0f)));
}

std::uint8_t LerpByte(std::uint8_t a, std::uint8_t b, float t) {
    // An unclamped t can leave the byte range: 200 to 250 at t = 2 gives 300, stored as 255.
    float value = Math::LerpUnclamped(static_cast<float>(a), static_cast<float>(b), t);
    return static_cast<std::uint8_t>(Math::RoundToInt(Math::Clamp(value, 0.0f, 255.0f)));
}

}  // namespace

Color32::Color32(const Color& color) : r(ToByte(color.r)), g(ToByte(color.g)), b(ToByte(color.b)), a(ToByte(color.a)) {}

Color32::operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

Color32 Color32::Lerp(const Color32& a, const Color32& b, float t) { return LerpUnclamped(a, b, Math::Clamp01(t)); }

Color32 Color32::LerpUnclamped(const Color32& a, const Color32& b, float t) {
    return {LerpByte(a.r, b.r, t), LerpByte(a.g, b.g, t), LerpByte(a.b, b.b, t), LerpByte(a.a, b.a, t)};
}

std::string Color32::ToString() const { return fmt::format("RGBA({}, {}, {}, {})", r, g, b, a); }

}  // namespace engine
