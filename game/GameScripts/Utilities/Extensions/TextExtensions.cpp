#include "game/GameScripts/Utilities/Extensions/TextExtensions.h"

#include <fmt/format.h>

#include <cmath>

#include "game/GameScripts/Utilities/Extensions/MathExtensions.h"
#include "game/GameScripts/Utilities/Extensions/NumberFormat.h"

const std::array<std::string_view, 7> TextExtensions::BigNumberSuffixes = {"", "K", "M", "B", "T", "P", "E"};

namespace {

constexpr int MaxSteps = 6;

bool HasFraction(double v) { return std::fmod(v, 1.0) != 0.0; }

std::uint32_t DecodeUtf8(std::string_view text, std::size_t& i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte(i);
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length <= 1 || i + length > text.size()) {
        ++i;
        return lead;
    }
    std::uint32_t cp = lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return lead;  // not UTF-8: kept byte by byte
        }
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    i += length;
    return cp;
}

bool IsUnicodeWhiteSpace(std::uint32_t cp) {
    return (cp >= 0x09 && cp <= 0x0D) || cp == 0x20 || cp == 0x85 || cp == 0xA0 || cp == 0x1680 ||
           (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 || cp == 0x2029 || cp == 0x202F || cp == 0x205F ||
           cp == 0x3000;
}

}  // namespace

std::string TextExtensions::GetNumberWithAbbreviation(float v) {
    if (!(v >= 10000.0f)) return NumberFormat::Fixed(v, NumberFormat::SingleDigits, 0, false);
    int steps = 0;
    while (v >= 1000.0f && steps < MaxSteps) {
        v /= 1000.0f;
        ++steps;
    }
    if (HasFraction(v)) {
        return fmt::format("{}{}", NumberFormat::Fixed(v, NumberFormat::SingleDigits, 1, true), BigNumberSuffixes[steps]);
    }
    return fmt::format("{}{}", MathExtensions::ToInt32Saturated(v), BigNumberSuffixes[steps]);
}

std::string TextExtensions::GetNumberWithAbbreviation(std::uint64_t v) {
    if (v < 10000) return fmt::format("{}", v);
    double d = static_cast<double>(v);
    int steps = 0;
    do {
        d /= 1000.0;
        ++steps;
    } while (d >= 1000.0 && steps < MaxSteps);
    if (HasFraction(d)) {
        return fmt::format("{}{}", NumberFormat::Fixed(d, NumberFormat::DoubleDigits, 1, true), BigNumberSuffixes[steps]);
    }
    return fmt::format("{}{}", MathExtensions::ToUInt64Saturated(d), BigNumberSuffixes[steps]);
}

std::string TextExtensions::RoundToOneDigit(float v) {
    if (HasFraction(v)) return NumberFormat::Fixed(v, NumberFormat::Exact, 1, false);
    return fmt::format("{}", MathExtensions::ToInt32Saturated(v));
}

// The tags are those the pattern "<color(?!#)[^>]*?>" finds: "<color" not followed by '#', up to the first '>'.
std::string TextExtensions::ReplaceColorTagsWithColor(std::string_view text, const engine::Color& color) {
    constexpr std::string_view opening = "<color";
    const std::string replacement = "<color=#" + engine::Color::ToHtmlRGB(color) + ">";
    std::string result;
    std::size_t pos = 0;
    while (true) {
        std::size_t at = text.find(opening, pos);
        if (at == std::string_view::npos) break;
        std::size_t after = at + opening.size();
        if (after < text.size() && text[after] == '#') {
            result.append(text.substr(pos, after - pos));
            pos = after;
            continue;
        }
        std::size_t close = text.find('>', after);
        if (close == std::string_view::npos) break;
        result.append(text.substr(pos, at - pos));
        result += replacement;
        pos = close + 1;
    }
    result.append(text.substr(pos));
    return result;
}

std::string TextExtensions::RemoveWhitespace(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t start = i;
        if (!IsUnicodeWhiteSpace(DecodeUtf8(text, i))) result.append(text.substr(start, i - start));
    }
    return result;
}

std::string TextExtensions::ToSnakeCase(std::string_view text) {
    std::string result;
    result.reserve(text.size() + text.size() / 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') {
            if (i > 0) result.push_back('_');
            result.push_back(static_cast<char>(c - 'A' + 'a'));
        } else {
            result.push_back(c);
        }
    }
    return result;
}
