#pragma once
// Number, name and markup texts for views and analytics. Numbers are written in the current culture (its
// decimal separator), without group separators.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/math/Color.h"

class TextExtensions {
public:
    static const std::array<std::string_view, 7> BigNumberSuffixes;

    // Below 10000 the whole number; above, thousands steps with "K" .. "E" and at most one decimal:
    // 12345 gives "12.3K", 999999 gives "1000K" (rounding happens after the steps).
    static std::string GetNumberWithAbbreviation(float v);
    static std::string GetNumberWithAbbreviation(std::uint64_t v);
    // One decimal when v has a fraction ("2.0" for 2.04), else the whole number ("2").
    static std::string RoundToOneDigit(float v);
    // Every opening colour tag that does not already hold a hexadecimal colour becomes <color=#RRGGBB>.
    static std::string ReplaceColorTagsWithColor(std::string_view text, const engine::Color& color);
    // Drops every Unicode white-space character; the text is read as UTF-8.
    static std::string RemoveWhitespace(std::string_view text);
    // Each upper-case letter (of any script, in every locale the same) in lower case, with "_" before it unless
    // it begins the text: "LevelProgression" gives "level_progression". The text is read as UTF-8.
    static std::string ToSnakeCase(std::string_view text);
};
