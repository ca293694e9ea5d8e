#pragma once
// An 8-bit-per-channel RGBA colour, as textures and html colour texts store it. It converts to and from
// Color implicitly; the way to Color32 rounds and clamps each component.
#include <cstdint>
#include <string>

#include "engine/math/Color.h"

namespace engine {

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) : r(r), g(g), b(b), a(a) {}
    Color32(const Color& color);
    operator Color() const;

    // t clamped to [0, 1]; each component rounded to the nearest step.
    static Color32 Lerp(const Color32& a, const Color32& b, float t);
    static Color32 LerpUnclamped(const Color32& a, const Color32& b, float t);

    bool operator==(const Color32& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Color32& o) const { return !(*this == o); }
    std::string ToString() const;
};

}  // namespace engine
