/*
 * Checks colours with float components and their byte counterpart: conversion to and from HSV,
 * HTML text and bytes, plus arithmetic and interpolation. Float colours may leave the range 0 to
 * 1; they are clamped and rounded only on the way to bytes or hex text. Table-driven tests cover
 * the HSV round trip and the HTML parser, and print their cases through PrintTo.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include <fmt/format.h>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"

using namespace engine;

namespace engine {
// These sit in the namespace of the colour types because googletest finds PrintTo by
// argument-dependent lookup.
void PrintTo(const Color& c, std::ostream* os) { *os << c.ToString(); }
void PrintTo(const Color32& c, std::ostream* os) { *os << c.ToString(); }
}  // namespace engine

class ColorHsv : public testing::TestWithParam<Color> {};

TEST_P(ColorHsv, RoundTripsThroughHsv) {
    float h = -1, s = -1, v = -1;
    Color::RGBToHSV(GetParam(), h, s, v);
    EXPECT_GE(h, 0.0f);
    // The hue range is half open: red is 0, not 1, so each hue has a single value.
    EXPECT_LT(h, 1.0f);
    Color back = Color::HSVToRGB(h, s, v);
    EXPECT_NEAR(back.r, GetParam().r, 1e-5f);
    EXPECT_NEAR(back.g, GetParam().g, 1e-5f);
    EXPECT_NEAR(back.b, GetParam().b, 1e-5f);
}

// Greys, black and white have no hue of their own, yet must come back unchanged from their value
// alone.
INSTANTIATE_TEST_SUITE_P(Table, ColorHsv,
                         testing::Values(Color::Red, Color::Green, Color::Blue, Color::Yellow, Color::Cyan,
                                         Color::Magenta, Color::Gray, Color::Black, Color::White,
                                         Color(0.2f, 0.4f, 0.9f), Color(0.9f, 0.1f, 0.5f), Color(0.3f, 0.3f, 0.1f)));

TEST(Color, HsvOfPrimariesAndWrappingHue) {
    float h, s, v;
    Color::RGBToHSV(Color::Blue, h, s, v);
    // Hue is a fraction of the full circle: blue at 240 of 360 degrees is 2/3.
    EXPECT_NEAR(h, 2.0f / 3.0f, 1e-6f);
    EXPECT_FLOAT_EQ(s, 1.0f);
    EXPECT_FLOAT_EQ(v, 1.0f);
    Color::RGBToHSV(Color::Gray, h, s, v);
    // Without saturation the hue is undefined, and 0 is reported for it.
    EXPECT_FLOAT_EQ(h, 0.0f);
    EXPECT_FLOAT_EQ(s, 0.0f);
    EXPECT_FLOAT_EQ(v, 0.5f);
    // A hue of 1 wraps around to red, although RGBToHSV itself stays below 1.
    EXPECT_EQ(Color::HSVToRGB(1.0f, 1.0f, 1.0f), Color::Red);
    EXPECT_EQ(Color::HSVToRGB(1.0f / 3.0f, 1.0f, 0.5f), Color(0, 0.5f, 0));
    EXPECT_EQ(Color::HSVToRGB(5.0f / 6.0f, 1.0f, 1.0f), Color::Magenta);
}

struct HtmlCase {
    const char* text;
    bool valid;
    Color32 color;
};

void PrintTo(const HtmlCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ColorHtml : public testing::TestWithParam<HtmlCase> {};

TEST_P(ColorHtml, ParsesHexFormsAndNamesAndRejectsTheRest) {
    const HtmlCase& c = GetParam();
    // A starting colour that no row expects, so that a failed parse which still wrote something
    // would be noticed.
    Color parsed = Color(0.1f, 0.2f, 0.3f, 0.4f);
    EXPECT_EQ(Color::TryParseHtml(c.text, parsed), c.valid);
    if (c.valid) {
        EXPECT_EQ(Color32(parsed), c.color);
    } else {
        EXPECT_EQ(parsed, Color(0.1f, 0.2f, 0.3f, 0.4f)) << "a failed parse leaves the colour alone";
    }
}

// Short forms double each digit: #F80 is FF 88 00, or 255, 136, 0, and the fourth digit of #F808
// gives alpha 136. Without alpha digits the colour is opaque. Rejected are other digit counts,
// characters that are not hex, hex without the hash, unknown names and text with spaces.
INSTANTIATE_TEST_SUITE_P(
    Table, ColorHtml,
    testing::Values(HtmlCase{"#FF8000", true, {255, 128, 0, 255}}, HtmlCase{"#ff800080", true, {255, 128, 0, 128}},
                    HtmlCase{"#F80", true, {255, 136, 0, 255}}, HtmlCase{"#F808", true, {255, 136, 0, 136}},
                    HtmlCase{"#000000", true, {0, 0, 0, 255}}, HtmlCase{"red", true, {255, 0, 0, 255}},
                    HtmlCase{"DarkBlue", true, {0, 0, 160, 255}}, HtmlCase{"orange", true, {255, 165, 0, 255}},
                    HtmlCase{"grey", true, {128, 128, 128, 255}}, HtmlCase{"lightblue", true, {173, 216, 230, 255}},
                    HtmlCase{"", false, {}}, HtmlCase{"#", false, {}}, HtmlCase{"#12", false, {}},
                    HtmlCase{"#12345", false, {}}, HtmlCase{"#GG0000", false, {}},
                    HtmlCase{"#FF00000", false, {}}, HtmlCase{"FF0000", false, {}}, HtmlCase{"redd", false, {}},
                    HtmlCase{" red", false, {}}, HtmlCase{"#FF 000", false, {}}));

TEST(Color, WritesUpperCaseHexWithoutHash) {
    // 0.5 * 255 = 127.5 rounds up to 128, which is 80 in hex; below, 0.25 * 255 = 63.75 becomes
    // 64, or 40.
    EXPECT_EQ(Color::ToHtmlRGB(Color(1.0f, 0.5f, 0.0f)), "FF8000");
    EXPECT_EQ(Color::ToHtmlRGBA(Color(1.0f, 0.5f, 0.0f, 0.25f)), "FF800040");
    // Out-of-range components are clamped: 2 becomes FF and -1 becomes 00, while 0.2 * 255 = 51 is
    // 33.
    EXPECT_EQ(Color::ToHtmlRGB(Color(2.0f, -1.0f, 0.2f)), "FF0033");
    Color parsed;
    // The writer leaves out the hash that the parser insists on, so it is put in front here.
    ASSERT_TRUE(Color::TryParseHtml(fmt::format("#{}", Color::ToHtmlRGBA(Color(0.2f, 0.4f, 0.6f, 0.8f))), parsed));
    EXPECT_EQ(Color32(parsed), Color32(Color(0.2f, 0.4f, 0.6f, 0.8f)));
}

TEST(Color32, ConversionRoundsAndClamps) {
    struct Case {
        float unit;
        std::uint8_t byte;
    };
    // Rounding is to the nearest byte, not down: 0.499 * 255 = 127.2 gives 127, and 0.6 / 255
    // gives 1 while 0.4 / 255 gives 0.
    for (const Case& c : {Case{0.0f, 0}, Case{1.0f, 255}, Case{0.5f, 128}, Case{0.499f, 127}, Case{1.5f, 255},
                          Case{-0.5f, 0}, Case{1.0f / 255.0f, 1}, Case{0.6f / 255.0f, 1}, Case{0.4f / 255.0f, 0}}) {
        EXPECT_EQ(Color32(Color(c.unit, c.unit, c.unit, c.unit)), Color32(c.byte, c.byte, c.byte, c.byte)) << c.unit;
    }
    Color back = Color32(255, 0, 51, 255);
    EXPECT_EQ(back, Color(1.0f, 0.0f, 0.2f, 1.0f));
}

TEST(Color32, LerpClampsTAndRoundsEachStep) {
    Color32 a(0, 100, 255, 255);
    Color32 b(255, 200, 0, 0);
    // Halfway, 0 to 255 and 255 to 0 both come to 127.5 and round up to 128, so the two directions
    // agree.
    EXPECT_EQ(Color32::Lerp(a, b, 0.5f), Color32(128, 150, 128, 128));
    EXPECT_EQ(Color32::Lerp(a, b, 2.0f), b);
    EXPECT_EQ(Color32::Lerp(a, b, -1.0f), a);
}

TEST(Color, ArithmeticLerpAndComponents) {
    // Alpha is added like the other components, and the sum of 2 is not clamped.
    EXPECT_EQ(Color::Red + Color::Green, Color(1, 1, 0, 2));
    EXPECT_EQ(Color::White * Color(0.5f, 0.25f, 1.0f, 0.5f), Color(0.5f, 0.25f, 1.0f, 0.5f));
    EXPECT_EQ(Color::White * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(Color::White / 2.0f, 0.5f * Color::White);
    EXPECT_EQ(Color::Lerp(Color::Black, Color::White, 2.0f), Color::White);
    // With t at 2 the step from 0 to 0.5 is taken twice and reaches 1; Lerp would have stopped at
    // t = 1.
    EXPECT_EQ(Color::LerpUnclamped(Color::Black, Color::Gray, 2.0f), Color::White);
    EXPECT_NEAR(Color::White.Grayscale(), 1.0f, 1e-6f);
    // The alpha of 1 is left out of the maximum.
    EXPECT_FLOAT_EQ(Color(0.1f, 0.7f, 0.3f).MaxColorComponent(), 0.7f);
    EXPECT_FLOAT_EQ(Color(0.1f, 0.2f, 0.3f).a, 1.0f);
    EXPECT_FLOAT_EQ(Color::Clear.a, 0.0f);
    // Alpha alone is enough to make two colours unequal.
    EXPECT_NE(Color::Gray, Color(0.5f, 0.5f, 0.5f, 0.9f));
}
