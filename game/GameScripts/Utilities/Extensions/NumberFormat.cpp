/*
 * Turns numbers into text by rounding decimal digits in a string, so a half goes away from zero
 * whatever the binary value would do. Float passes the current culture to General, which picks
 * between plain and exponent form and hands the plain case to Fixed. Fixed gathers digits and a
 * point position, rounds by hand, then trims and adds separator and sign.
 */
#include "game/GameScripts/Utilities/Extensions/NumberFormat.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

std::string NumberFormat::Fixed(double v, int significantDigits, int decimals, bool optionalDecimals,
                                const engine::Culture& culture) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    const bool negative = std::signbit(v);
    const double magnitude = std::fabs(v);

    // The digits without a point; the point stands after `point` of them.
    std::string digits;
    int point = 0;
    if (significantDigits > 0) {
        // 1234.5678 with 7 digits prints as 1.234568e+03, giving digits "1234568" and point 4.
        // With one digit there is no point in the text, hence the e > 2 test.
        std::string s = fmt::format("{:.{}e}", magnitude, significantDigits - 1);
        std::size_t e = s.find('e');
        digits = s.substr(0, 1) + (e > 2 ? s.substr(2, e - 2) : "");
        point = std::atoi(s.c_str() + e + 1) + 1;
    } else {
        // Far more digits than the rounding looks at, so that the digit after the last kept one is exact.
        std::string s = fmt::format("{:.{}f}", magnitude, decimals + 30);
        std::size_t dot = s.find('.');
        digits = s.substr(0, dot) + s.substr(dot + 1);
        point = static_cast<int>(dot);
    }
    // Pads small values so that a whole digit exists: 0.005 has digits "5000000" and point -2, and
    // becomes "0005000000" with point 1.
    if (point < 1) {
        digits.insert(0, static_cast<std::size_t>(1 - point), '0');
        point = 1;
    }
    const std::size_t kept = static_cast<std::size_t>(point + decimals);
    // Guarantees that digits[kept], the digit that decides the rounding, exists.
    if (digits.size() < kept + 1) digits.append(kept + 1 - digits.size(), '0');
    const bool roundUp = digits[kept] >= '5';
    digits.resize(kept);
    if (roundUp) {
        // Carries through nines: 9.99 to one decimal keeps "99", turns it into "00", then gains a
        // leading 1 and a moved point, giving 10.0.
        std::size_t i = kept;
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0) {
            digits.insert(digits.begin(), '1');
            ++point;
        } else {
            ++digits[i - 1];
        }
    }

    std::string whole = digits.substr(0, static_cast<std::size_t>(point));
    std::size_t firstNonZero = whole.find_first_not_of('0');
    whole = firstNonZero == std::string::npos ? "0" : whole.substr(firstNonZero);
    std::string fraction = digits.substr(static_cast<std::size_t>(point));
    if (optionalDecimals) {
        std::size_t last = fraction.find_last_not_of('0');
        fraction = last == std::string::npos ? "" : fraction.substr(0, last + 1);
    }
    std::string text = fraction.empty() ? whole : whole + culture.DecimalSeparator() + fraction;
    // The sign is decided after rounding, so -0.004 with two decimals gives "0.00".
    if (negative && text.find_first_of("123456789") != std::string::npos) text.insert(text.begin(), '-');
    return text;
}

std::string NumberFormat::General(double v, int significantDigits, const engine::Culture& culture) {
    if (std::isnan(v) || std::isinf(v)) return Fixed(v, Exact, 0, true, culture);
    significantDigits = std::max(1, significantDigits);
    // The exponent after rounding to the digits kept: 9999999.6 with 7 digits is 1E+07.
    const std::string scientific = fmt::format("{:.{}e}", v, significantDigits - 1);
    const std::size_t e = scientific.find('e');
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    if (exponent > -5 && exponent < significantDigits) {
        // The decimals fill up the significant digits: 1234.5 with 7 has exponent 3, so 3
        // decimals, and the optional zeros then drop to "1234.5".
        return Fixed(v, significantDigits, significantDigits - 1 - exponent, true, culture);
    }
    std::string mantissa = scientific.substr(0, e);
    if (std::size_t point = mantissa.find('.'); point != std::string::npos) {
        // Trimming is limited to mantissas with a point, so a lone digit 0 is never removed. It
        // must precede the separator swap, because the test below looks for '.'.
        mantissa.erase(mantissa.find_last_not_of('0') + 1);
        if (mantissa.back() == '.') {
            mantissa.pop_back();
        } else {
            mantissa.replace(point, 1, culture.DecimalSeparator());
        }
    }
    return fmt::format("{}E{}{:02}", mantissa, exponent < 0 ? '-' : '+', std::abs(exponent));
}

std::string NumberFormat::Float(float v) { return General(v, SingleDigits, engine::Culture::Current()); }

std::string NumberFormat::TwoDigits(std::int64_t v) {
    // Negating as unsigned keeps the smallest 64-bit value from overflowing.
    std::uint64_t magnitude = v < 0 ? 0ull - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    return fmt::format("{}{:02}", v < 0 ? "-" : "", magnitude);
}
