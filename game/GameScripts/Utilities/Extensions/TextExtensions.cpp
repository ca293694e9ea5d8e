/*
 * Builds display texts for numbers and rewrites strings for markup and naming. The number
 * functions test for a fraction first, then use either culture-aware fixed formatting or a
 * saturating integer conversion. The string functions scan forward once and copy unchanged
 * stretches from the input, the last two stepping by whole UTF-8 characters.
 */
#include "game/GameScripts/Utilities/Extensions/TextExtensions.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/text/Culture.h"
#include "engine/text/Unicode.h"
#include "game/GameScripts/Utilities/Extensions/MathExtensions.h"
#include "game/GameScripts/Utilities/Extensions/NumberFormat.h"

const std::array<std::string_view, 7> TextExtensions::BigNumberSuffixes = {"", "K", "M", "B", "T", "P", "E"};

namespace {

// The index of the last suffix, "E"; it keeps steps inside the seven entries of BigNumberSuffixes.
constexpr int MaxSteps = 6;

// Works for negative values too, since fmod keeps the sign: -2.5 leaves -0.5, which is not zero.
bool HasFraction(double v) { return std::fmod(v, 1.0) != 0.0; }

}  // namespace

std::string TextExtensions::GetNumberWithAbbreviation(float v) {
    // The negated comparison also sends NaN this way, along with negative numbers of whatever
    // size, so those are not abbreviated.
    if (!(v >= 10000.0f)) return NumberFormat::Fixed(v, NumberFormat::SingleDigits, 0, false, engine::Culture::Current());
    int steps = 0;
    while (v >= 1000.0f && steps < MaxSteps) {
        v /= 1000.0f;
        ++steps;
    }
    // The fraction is tested before rounding: 12000 leaves exactly 12 and gives "12K", while 12345
    // leaves about 12.345 and takes the decimal branch.
    if (HasFraction(v)) {
        return fmt::format("{}{}", NumberFormat::Fixed(v, NumberFormat::SingleDigits, 1, true, engine::Culture::Current()),
                           BigNumberSuffixes[steps]);
    }
    return fmt::format("{}{}", MathExtensions::ToInt32Saturated(v), BigNumberSuffixes[steps]);
}

std::string TextExtensions::GetNumberWithAbbreviation(std::uint64_t v) {
    if (v < 10000) return fmt::format("{}", v);
    double d = static_cast<double>(v);
    int steps = 0;
    // At least one division is due, as v is 10000 or more here. The largest 64-bit value, about
    // 1.8e19, ends near 18.4 after six steps, so it still fits the "E" suffix.
    do {
        d /= 1000.0;
        ++steps;
    } while (d >= 1000.0 && steps < MaxSteps);
    if (HasFraction(d)) {
        return fmt::format("{}{}", NumberFormat::Fixed(d, NumberFormat::DoubleDigits, 1, true, engine::Culture::Current()),
                           BigNumberSuffixes[steps]);
    }
    return fmt::format("{}{}", MathExtensions::ToUInt64Saturated(d), BigNumberSuffixes[steps]);
}

std::string TextExtensions::RoundToOneDigit(float v) {
    if (HasFraction(v)) return NumberFormat::Fixed(v, NumberFormat::Exact, 1, false, engine::Culture::Current());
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
        // A tag with a hexadecimal colour is copied up to the '#', and the search resumes there,
        // so the rest of it is kept as ordinary text.
        if (after < text.size() && text[after] == '#') {
            result.append(text.substr(pos, after - pos));
            pos = after;
            continue;
        }
        std::size_t close = text.find('>', after);
        // An opening without a closing '>' is no tag; pos still stands before it, so the final
        // append copies it unchanged.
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
        // Next moves i past one character, so start to i spans all of its bytes.
        std::size_t start = i;
        // Bytes that are not UTF-8 are kept as they are.
        if (!engine::Unicode::IsWhiteSpace(engine::Unicode::Next(text, i))) result.append(text.substr(start, i - start));
    }
    return result;
}

std::string TextExtensions::ToSnakeCase(std::string_view text) {
    std::string result;
    result.reserve(text.size() + text.size() / 2);
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t start = i;
        const char32_t c = engine::Unicode::Next(text, i);
        if (engine::Unicode::IsUpper(c)) {
            // Only position 0 is excused, so runs of capitals are split letter by letter:
            // "HTTPServer" gives "h_t_t_p_server", and "My_Name" gives "my__name".
            if (start > 0) result.push_back('_');
            engine::Unicode::Append(result, engine::Unicode::ToLower(c));
        } else {
            result.append(text.substr(start, i - start));
        }
    }
    return result;
}
