/*
 * Converts colours between RGB, HSV and html text. TryParseHtml hands text after a '#' to ParseHex
 * and looks up anything else in NamedColors; both give a Color32 that converts implicitly to a
 * float Color. The writers go back through Color32, so a parsed colour prints with the same byte
 * values.
 */
#include "engine/math/Color.h"

#include <fmt/format.h>

#include <array>
#include <optional>
#include <utility>

#include "engine/math/Color32.h"

namespace engine {

namespace {

// Names must be lower case, because the lookup lowers just the text it is given. The array size
// must match the list: a spare entry would have an empty name and match empty text. Here "green"
// is the half-bright 128, while Color::Green equals "lime".
constexpr std::array<std::pair<std::string_view, Color32>, 23> NamedColors{{
    {"red", {255, 0, 0}},        {"cyan", {0, 255, 255}},      {"blue", {0, 0, 255}},
    {"darkblue", {0, 0, 160}},   {"lightblue", {173, 216, 230}}, {"purple", {128, 0, 128}},
    {"yellow", {255, 255, 0}},   {"lime", {0, 255, 0}},        {"fuchsia", {255, 0, 255}},
    {"white", {255, 255, 255}},  {"silver", {192, 192, 192}},  {"grey", {128, 128, 128}},
    {"gray", {128, 128, 128}},   {"black", {0, 0, 0}},         {"orange", {255, 165, 0}},
    {"brown", {165, 42, 42}},    {"maroon", {128, 0, 0}},      {"green", {0, 128, 0}},
    {"olive", {128, 128, 0}},    {"navy", {0, 0, 128}},        {"teal", {0, 128, 128}},
    {"aqua", {0, 255, 255}},     {"magenta", {255, 0, 255}},
}};

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

// Lowers ASCII letters of a alone, so b must already be lower case.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char c = a[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != b[i]) return false;
    }
    return true;
}

// Hex channels after the '#': one digit per channel (doubled, so "F" is 255) or two.
std::optional<Color32> ParseHex(std::string_view digits) {
    // A wrong length also ends up with 2 here, but is refused on the next line before it is used.
    std::size_t perChannel = (digits.size() == 3 || digits.size() == 4) ? 1 : 2;
    if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8) return std::nullopt;
    // Alpha starts at 255, so the forms with three channels come out opaque.
    std::array<std::uint8_t, 4> channels{0, 0, 0, 255};
    for (std::size_t channel = 0; channel * perChannel < digits.size(); ++channel) {
        int value = 0;
        for (std::size_t i = 0; i < perChannel; ++i) {
            std::optional<int> digit = HexDigit(digits[channel * perChannel + i]);
            if (!digit) return std::nullopt;
            value = value * 16 + *digit;
        }
        // Times 17 repeats the hex digit: "8" becomes 8 * 17 = 136, which is 0x88.
        channels[channel] = static_cast<std::uint8_t>(perChannel == 1 ? value * 17 : value);
    }
    return Color32(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace

Color Color::HSVToRGB(float h, float s, float v) {
    if (s <= 0.0f) return {v, v, v};
    float sector = Math::Repeat(h, 1.0f) * 6.0f;
    // For a tiny negative h the wrapped hue can round up to 1 and sector to 6; the remainder
    // brings that back to the red sector 0.
    int index = Math::FloorToInt(sector) % 6;
    float f = sector - Math::Floor(sector);
    // p is the lowest channel, q falls and t rises across the sector. For h = 0.25 and s = v = 1,
    // sector is 1.5, f is 0.5 and q is 0.5, which gives (0.5, 1, 0).
    float p = v * (1.0f - s);
    float q = v * (1.0f - s * f);
    float t = v * (1.0f - s * (1.0f - f));
    switch (index) {
        case 0: return {v, t, p};
        case 1: return {q, v, p};
        case 2: return {p, v, t};
        case 3: return {p, q, v};
        case 4: return {t, p, v};
        default: return {v, p, q};
    }
}

void Color::RGBToHSV(const Color& color, float& h, float& s, float& v) {
    float max = color.MaxColorComponent();
    float min = Math::Min(color.r, Math::Min(color.g, color.b));
    float delta = max - min;
    v = max;
    s = max > 0.0f ? delta / max : 0.0f;
    // Grey has no hue, and the divisions by delta below need it above zero.
    if (delta <= 0.0f) {
        h = 0.0f;
        return;
    }
    float sector;
    // Exact comparison works because max is a copy of one of the channels. The offsets 0, 2 and 4
    // are the sectors of pure red, green and blue: (0.5, 1, 0) gives -0.5 + 2 = 1.5, so h = 0.25,
    // the reverse of HSVToRGB.
    if (max == color.r)
        sector = (color.g - color.b) / delta;
    else if (max == color.g)
        sector = (color.b - color.r) / delta + 2.0f;
    else
        sector = (color.r - color.g) / delta + 4.0f;
    h = sector / 6.0f;
    // Reds with more blue than green come out negative: (1, 0, 0.5) gives -0.083, which wraps to
    // 0.917.
    if (h < 0.0f) h += 1.0f;
    // Adding 1 to a tiny negative can round to exactly 1, which must become 0 to keep h below 1.
    if (h >= 1.0f) h -= 1.0f;
}

bool Color::TryParseHtml(std::string_view text, Color& out) {
    if (!text.empty() && text.front() == '#') {
        std::optional<Color32> parsed = ParseHex(text.substr(1));
        if (!parsed) return false;
        out = *parsed;
        return true;
    }
    for (const auto& [name, value] : NamedColors) {
        if (EqualsIgnoringCase(text, name)) {
            out = value;
            return true;
        }
    }
    return false;
}

std::string Color::ToHtmlRGB(const Color& color) {
    Color32 c = color;
    return fmt::format("{:02X}{:02X}{:02X}", c.r, c.g, c.b);
}

std::string Color::ToHtmlRGBA(const Color& color) {
    Color32 c = color;
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", c.r, c.g, c.b, c.a);
}

std::string Color::ToString() const { return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", r, g, b, a); }

}  // namespace engine
