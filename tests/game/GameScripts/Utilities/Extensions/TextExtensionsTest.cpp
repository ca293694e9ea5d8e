/*
 * Checks text helpers for short numbers, snake case, white space and colour tags. The number
 * tables are run twice, before and after a German culture is set, since the decimal separator
 * follows the culture while digits and unit letters do not. The snake-case and white-space helpers
 * work on UTF-8, and bytes that do not form valid UTF-8 are expected to come through unchanged.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ScopedCulture.h"
#include "game/GameScripts/Utilities/Extensions/TextExtensions.h"

// Each table gives the text in the invariant culture and in a German one, whose decimal separator is a comma.
constexpr const char* German = "de_DE.UTF-8";

TEST(TextExtensions, AbbreviatesFloatsAfterTheThousandsSteps) {
    struct Case {
        float value;
        const char* text;
        const char* german;
    };
    // The step is chosen before rounding, so 9999.6 stays without a letter and prints 10000, and
    // 999999 becomes 1000K, not 1M. Letters start at 10000 and end at E, hence 1000E for 1e21.
    // Halves round away from zero, and -0.4 prints without a minus sign.
    const std::vector<Case> cases = {
        {0.0f, "0", "0"},           {9999.0f, "9999", "9999"},       {9999.6f, "10000", "10000"},
        {2.5f, "3", "3"},           {-3.5f, "-4", "-4"},             {-0.4f, "0", "0"},
        {10000.0f, "10K", "10K"},   {12345.0f, "12.3K", "12,3K"},    {12350.0f, "12.4K", "12,4K"},
        {999999.0f, "1000K", "1000K"}, {1000000.0f, "1M", "1M"},     {1500000.0f, "1.5M", "1,5M"},
        {2.5e9f, "2.5B", "2,5B"},   {2500.0f, "2500", "2500"},       {2500000.0f, "2.5M", "2,5M"},
        {1e21f, "1000E", "1000E"},
    };
    for (const Case& c : cases) EXPECT_EQ(TextExtensions::GetNumberWithAbbreviation(c.value), c.text) << c.value;
    // From here on the German culture is in force, so the invariant pass has to come first.
    ScopedCulture german(German);
    for (const Case& c : cases) EXPECT_EQ(TextExtensions::GetNumberWithAbbreviation(c.value), c.german) << c.value;
}

TEST(TextExtensions, AbbreviatesWholeNumbersInDoublePrecision) {
    struct Case {
        std::uint64_t value;
        const char* text;
        const char* german;
    };
    const std::vector<Case> cases = {
        {0, "0", "0"},                 {9999, "9999", "9999"},       {10000, "10K", "10K"},
        {12345, "12.3K", "12,3K"},     {999999, "1000K", "1000K"},   {1000000, "1M", "1M"},
        {1500000, "1.5M", "1,5M"},     {2500000000ull, "2.5B", "2,5B"},
        {18446744073709551615ull, "18.4E", "18,4E"},                 {1000000000000000000ull, "1E", "1E"},
    };
    for (const Case& c : cases) EXPECT_EQ(TextExtensions::GetNumberWithAbbreviation(c.value), c.text) << c.value;
    ScopedCulture german(German);
    for (const Case& c : cases) EXPECT_EQ(TextExtensions::GetNumberWithAbbreviation(c.value), c.german) << c.value;
}

// A whole number prints without a decimal digit, but 2.04 has a fraction and keeps its rounded
// 2.0. 0.25 is exact in binary and goes up to 0.3, and -0.01 loses its minus sign.
TEST(TextExtensions, RoundsToOneDigitOnlyWhenThereIsAFraction) {
    struct Case {
        float value;
        const char* text;
        const char* german;
    };
    // 1.15f lies just below 1.15 and rounds down: the fixed format rounds the exact value.
    const std::vector<Case> cases = {
        {2.0f, "2", "2"},       {2.04f, "2.0", "2,0"},   {7.46f, "7.5", "7,5"},   {0.25f, "0.3", "0,3"},
        {1.15f, "1.1", "1,1"},  {-2.75f, "-2.8", "-2,8"}, {-0.01f, "0.0", "0,0"},
    };
    for (const Case& c : cases) EXPECT_EQ(TextExtensions::RoundToOneDigit(c.value), c.text) << c.value;
    ScopedCulture german(German);
    for (const Case& c : cases) EXPECT_EQ(TextExtensions::RoundToOneDigit(c.value), c.german) << c.value;
}

TEST(TextExtensions, SnakeCaseTakesTheUpperCaseLettersOfEveryScript) {
    struct Case {
        std::string text;
        std::string snake;
    };
    // An upper-case letter takes an underscore before it unless it opens the text, so ABTest
    // becomes a_b_test. In the last entry a stray byte comes first, so the A after it does get
    // one. The literal there is split because A and b would otherwise be read as hex digits of the
    // escape.
    const std::vector<Case> cases = {
        {"LevelProgression", "level_progression"},
        {"ABTest", "a_b_test"},
        {"Bills", "bills"},
        {"", ""},
        {"already_snake 1", "already_snake 1"},
        {"\u00C9t\u00E9\u00C0Paris", "\u00E9t\u00E9_\u00E0_paris"},  // ÉtéÀParis
        {"\u0391\u03BB\u03C6\u03B1\u0392\u03AE\u03C4\u03B1", "\u03B1\u03BB\u03C6\u03B1_\u03B2\u03AE\u03C4\u03B1"},  // Greek
        {"\u041F\u0440\u0438\u0432\u0435\u0442\u041C\u0438\u0440", "\u043F\u0440\u0438\u0432\u0435\u0442_\u043C\u0438\u0440"},  // Cyrillic
        {"Stra\u00DFe", "stra\u00DFe"},     // ß has no capital to lower
        {"In\u0130zmir", "in_izmir"},       // İ: the same in every locale
        {"\u01C5ungla", "\u01C5ungla"},     // a title-case letter is not upper case
        {"\xFF" "Ab\xC3", "\xFF_ab\xC3"},  // bytes that are not UTF-8 stay
    };
    for (const Case& c : cases) EXPECT_EQ(TextExtensions::ToSnakeCase(c.text), c.snake) << c.text;
}

TEST(TextExtensions, RemoveWhitespaceTakesUnicodeWhiteSpace) {
    EXPECT_EQ(TextExtensions::RemoveWhitespace(" a\tb\r\nc d "), "abcd");
    // No-break space, ideographic space and the line separator are white space too; other letters stay.
    EXPECT_EQ(TextExtensions::RemoveWhitespace("x\u00A0y\u3000z\u2028\u00E9"), "xyz\u00E9");
    EXPECT_EQ(TextExtensions::RemoveWhitespace(""), "");
    // The byte C2 opens a two-byte character, but a space follows; the space must still go and the
    // byte stay.
    EXPECT_EQ(TextExtensions::RemoveWhitespace("a\xC2 b\xFF"), "a\xC2" "b\xFF") << "bytes that are not UTF-8 stay";
}

TEST(TextExtensions, ColourTagsTakeTheGivenColour) {
    // 0.5 becomes 80 in hex, 128 of 255, and the alpha of 0.25 does not appear in the tag.
    engine::Color orange(1.0f, 0.5f, 0.0f, 0.25f);
    // A named colour and a hexadecimal one are both replaced; only "<color#" right after the name is kept.
    EXPECT_EQ(TextExtensions::ReplaceColorTagsWithColor("<color=red>Hi</color> <color=#00FF00>x</color>", orange),
              "<color=#FF8000>Hi</color> <color=#FF8000>x</color>");
    EXPECT_EQ(TextExtensions::ReplaceColorTagsWithColor("<color#123456>y", orange), "<color#123456>y");
    // A tag without a value gains one, and a quoted name is replaced together with its quotes.
    EXPECT_EQ(TextExtensions::ReplaceColorTagsWithColor("<color>a <color=\"blue\">b", orange),
              "<color=#FF8000>a <color=#FF8000>b");
    EXPECT_EQ(TextExtensions::ReplaceColorTagsWithColor("no tags", orange), "no tags");
    EXPECT_EQ(TextExtensions::ReplaceColorTagsWithColor("<color=red unclosed", orange), "<color=red unclosed");
    EXPECT_EQ(TextExtensions::ReplaceColorTagsWithColor("a<color", orange), "a<color");
}
