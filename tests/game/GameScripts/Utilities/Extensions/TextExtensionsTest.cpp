#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/GameScripts/Utilities/Extensions/TextExtensions.h"

TEST(TextExtensions, AbbreviatesFloatsAfterTheThousandsSteps) {
    struct Case {
        float value;
        const char* text;
    };
    const std::vector<Case> cases = {
        {0.0f, "0"},          {9999.0f, "9999"},     {9999.6f, "10000"},   {2.5f, "3"},      {-3.5f, "-4"},
        {-0.4f, "0"},         {10000.0f, "10K"},     {12345.0f, "12.3K"},  {12350.0f, "12.4K"},
        {999999.0f, "1000K"}, {1000000.0f, "1M"},    {1500000.0f, "1.5M"}, {2.5e9f, "2.5B"},
        {1e21f, "1000E"},
    };
    for (const Case& c : cases) EXPECT_EQ(TextExtensions::GetNumberWithAbbreviation(c.value), c.text) << c.value;
}

TEST(TextExtensions, AbbreviatesWholeNumbersInDoublePrecision) {
    struct Case {
        std::uint64_t value;
        const char* text;
    };
    const std::vector<Case> cases = {
        {0, "0"},          {9999, "9999"},      {10000, "10K"},          {12345, "12.3K"},
        {999999, "1000K"}, {1000000, "1M"},     {1500000, "1.5M"},       {2500000000ull, "2.5B"},
        {18446744073709551615ull, "18.4E"},     {1000000000000000000ull, "1E"},
    };
    for (const Case& c : cases) EXPECT_EQ(TextExtensions::GetNumberWithAbbreviation(c.value), c.text) << c.value;
}

TEST(TextExtensions, RoundsToOneDigitOnlyWhenThereIsAFraction) {
    struct Case {
        float value;
        const char* text;
    };
    // 1.15f lies just below 1.15 and rounds down: the fixed format rounds the exact value.
    const std::vector<Case> cases = {
        {2.0f, "2"}, {2.04f, "2.0"}, {7.46f, "7.5"}, {0.25f, "0.3"}, {1.15f, "1.1"}, {-2.75f, "-2.8"}, {-0.01f, "0.0"},
    };
    for (const Case& c : cases) EXPECT_EQ(TextExtensions::RoundToOneDigit(c.value), c.text) << c.value;
}

TEST(TextExtensions, SnakeCaseAndWhitespace) {
    EXPECT_EQ(TextExtensions::ToSnakeCase("LevelProgression"), "level_progression");
    EXPECT_EQ(TextExtensions::ToSnakeCase("ABTest"), "a_b_test");
    EXPECT_EQ(TextExtensions::ToSnakeCase("Bills"), "bills");
    EXPECT_EQ(TextExtensions::ToSnakeCase(""), "");
    EXPECT_EQ(TextExtensions::ToSnakeCase("already_snake 1"), "already_snake 1");

    EXPECT_EQ(TextExtensions::RemoveWhitespace(" a\tb\r\nc d "), "abcd");
    // No-break space, ideographic space and the line separator are white space too; other letters stay.
    EXPECT_EQ(TextExtensions::RemoveWhitespace("x\u00A0y\u3000z\u2028\u00E9"), "xyz\u00E9");
    EXPECT_EQ(TextExtensions::RemoveWhitespace(""), "");
}

TEST(TextExtensions, ColourTagsTakeTheGivenColour) {
    engine::Color orange(1.0f, 0.5f, 0.0f, 0.25f);
    // A named colour and a hexadecimal one are both replaced; only "<color#" right after the name is kept.
    EXPECT_EQ(TextExtensions::ReplaceColorTagsWithColor("<color=red>Hi</color> <color=#00FF00>x</color>", orange),
              "<color=#FF8000>Hi</color> <color=#FF8000>x</color>");
    EXPECT_EQ(TextExtensions::ReplaceColorTagsWithColor("<color#123456>y", orange), "<color#123456>y");
    EXPECT_EQ(TextExtensions::ReplaceColorTagsWithColor("<color>a <color=\"blue\">b", orange),
              "<color=#FF8000>a <color=#FF8000>b");
    EXPECT_EQ(TextExtensions::ReplaceColorTagsWithColor("no tags", orange), "no tags");
    EXPECT_EQ(TextExtensions::ReplaceColorTagsWithColor("<color=red unclosed", orange), "<color=red unclosed");
    EXPECT_EQ(TextExtensions::ReplaceColorTagsWithColor("a<color", orange), "a<color");
}
