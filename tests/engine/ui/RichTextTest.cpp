/*
 * Checks that rich text is parsed into runs, each with its own text, colour, weight, gradient or
 * sprite, and that tags can be stripped to leave plain text.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/RichText.h"

using namespace engine;

namespace {

TEST(RichTextTest, TagsSplitTheTextIntoRuns) {
    auto runs = RichText::Parse("a<color=red>b<b>c</b></color><sprite=2><gradient=\"Gold\">d</gradient><x>e",
                                Color::White, true);
    // Tags leave no empty runs behind, and the sprite is a run of its own.
    ASSERT_EQ(runs.size(), 6u);
    EXPECT_EQ(runs[0].text, U"a");
    EXPECT_EQ(runs[0].color, Color::White);
    EXPECT_EQ(runs[1].text, U"b");
    EXPECT_EQ(runs[1].color, Color::Red);
    EXPECT_EQ(runs[2].text, U"c");
    EXPECT_TRUE(runs[2].bold);
    EXPECT_EQ(runs[3].sprite, 2);
    EXPECT_EQ(runs[4].text, U"d");
    EXPECT_EQ(runs[4].gradient, "Gold");
    EXPECT_EQ(runs[5].text, U"<x>e") << "an unknown tag stays text";
}

TEST(RichTextTest, HexColoursAndPlainText) {
    auto runs = RichText::Parse("<color=#FF000080>x", Color::White, true);
    ASSERT_EQ(runs.size(), 1u);
    // The last two hex digits are the alpha: 80 is 128 of 255.
    EXPECT_EQ(runs[0].color, Color(1, 0, 0, 128.0f / 255.0f));
    auto plain = RichText::Parse("<b>x</b>", Color::White, false);
    ASSERT_EQ(plain.size(), 1u);
    // With the last argument false, tags are kept as text.
    EXPECT_EQ(plain[0].text, U"<b>x</b>");
    EXPECT_EQ(RichText::StripTags("<sprite=0>1.5K <color=#00FF00>gems</color> \xE2\x80\xA6"), "1.5K gems \xE2\x80\xA6");
}

}  // namespace
