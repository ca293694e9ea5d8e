#pragma once
// A linear RGBA colour with float components, nominally in 0..1 (values above 1 are kept for HDR use).
// == is approximate, like the vectors.
#include <string>
#include <string_view>

#include "engine/math/Math.h"

namespace engine {

struct Color32;

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}

    static const Color White;
    static const Color Black;
    static const Color Red;
    static const Color Green;
    static const Color Blue;
    static const Color Yellow;
    static const Color Cyan;
    static const Color Magenta;
    static const Color Gray;
    static const Color Grey;
    static const Color Clear;

    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    // Component-wise: tinting.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
    friend constexpr Color operator*(float s, const Color& c) { return c * s; }
    constexpr Color& operator+=(const Color& o) { return *this = *this + o; }
    constexpr Color& operator-=(const Color& o) { return *this = *this - o; }
    constexpr Color& operator*=(const Color& o) { return *this = *this * o; }
    constexpr Color& operator*=(float s) { return *this = *this * s; }
    constexpr Color& operator/=(float s) { return *this = *this / s; }
    constexpr bool operator==(const Color& o) const {
        Color d = *this - o;
        return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
    }
    constexpr bool operator!=(const Color& o) const { return !(*this == o); }

    static constexpr Color Lerp(const Color& a, const Color& b, float t) { return LerpUnclamped(a, b, Math::Clamp01(t)); }
    static constexpr Color LerpUnclamped(const Color& a, const Color& b, float t) { return a + (b - a) * t; }

    // Perceived brightness (Rec. 601 weights).
    constexpr float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    constexpr float MaxColorComponent() const { return Math::Max(r, Math::Max(g, b)); }

    // h, s and v in 0..1; h wraps, so 1 is red again. Alpha is 1.
    static Color HSVToRGB(float h, float s, float v);
    // h in [0, 1); grey gives h = 0 and s = 0.
    static void RGBToHSV(const Color& color, float& h, float& s, float& v);

    // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex digits in either case) or one of the named colours
    // (red, cyan, blue, darkblue, lightblue, purple, yellow, lime, fuchsia, white, silver, grey, gray, black,
    // orange, brown, maroon, green, olive, navy, teal, aqua, magenta; any case). Leaves out unchanged and
    // returns false for anything else.
    static bool TryParseHtml(std::string_view text, Color& out);
    // Upper-case hex without '#', each component rounded and clamped to 0..255.
    static std::string ToHtmlRGB(const Color& color);
    static std::string ToHtmlRGBA(const Color& color);

    std::string ToString() const;
};

inline constexpr Color Color::White{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::Black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::Red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::Green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::Blue{0.0f, 0.0f, 1.0f, 1.0f};
// A warm yellow: pure yellow glares against light backgrounds.
inline constexpr Color Color::Yellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
inline constexpr Color Color::Cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::Magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::Gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::Grey{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::Clear{0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace engine
