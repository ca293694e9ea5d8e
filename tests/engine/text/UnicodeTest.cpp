/*
 * Checks reading and writing of UTF-8 and the case mapping of single code points. Text is read
 * from a position that each call moves on, and both the values and the positions are compared, so
 * a wrong step over damaged bytes shows even when the values agree.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/Unicode.h"

using engine::Unicode;

TEST(Unicode, ReadsCodePointsAndStepsOverBytesThatAreNotUtf8) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<char32_t> codePoints;
        std::vector<std::size_t> ends;  // where each read leaves the position
    };
    const char32_t bad = Unicode::Invalid;
    // A sequence cut off after a correct start counts as one bad unit: E2 82 is skipped together
    // and the A is read from position 2. Where the second byte already rules the sequence out, as
    // in ED A0 80, each byte is reported singly.
    const std::vector<Case> cases = {
        {"ASCII", "Ab", {U'A', U'b'}, {1, 2}},
        {"two, three and four bytes", "\u00C9\u20AC\U0001F600", {0xC9, 0x20AC, 0x1F600}, {2, 5, 9}},
        {"a stray continuation byte", "\x80" "A", {bad, U'A'}, {1, 2}},
        {"a cut-off sequence", "\xE2\x82" "A", {bad, U'A'}, {2, 3}},
        {"an overlong sequence", "\xC0\xC1" "A", {bad, bad, U'A'}, {1, 2, 3}},
        {"a surrogate", "\xED\xA0\x80", {bad, bad, bad}, {1, 2, 3}},
        {"a lone lead byte at the end", "A\xF0", {U'A', bad}, {1, 2}},
    };
    for (const Case& c : cases) {
        std::vector<char32_t> read;
        std::vector<std::size_t> ends;
        // Next moves i itself, so the loop ends only because each call steps over at least one
        // byte, bad ones included.
        for (std::size_t i = 0; i < c.text.size();) {
            read.push_back(Unicode::Next(c.text, i));
            ends.push_back(i);
        }
        EXPECT_EQ(read, c.codePoints) << c.what;
        EXPECT_EQ(ends, c.ends) << c.what;
    }
    std::string written;
    for (char32_t cp : {U'A', char32_t{0xC9}, char32_t{0x20AC}, char32_t{0x1F600}}) Unicode::Append(written, cp);
    EXPECT_EQ(written, "A\u00C9\u20AC\U0001F600");
}

TEST(Unicode, UpperCaseLettersOfEveryScriptAndTheirLowerCase) {
    struct Case {
        char32_t letter;
        bool upper;
        char32_t lower;
    };
    const std::vector<Case> cases = {
        {U'A', true, U'a'},         {U'z', false, U'z'},        {U'1', false, U'1'},
        {0xC9, true, 0xE9},         // É
        {0xDF, false, 0xDF},        // ß
        {0x130, true, U'i'},        // İ: the same mapping in every locale
        {0x391, true, 0x3B1},       // Α
        {0x416, true, 0x436},       // Ж
        {0x1C5, false, 0x1C6},      // ǅ, a title-case letter
        {0x2160, false, 0x2170},    // Ⅰ, a number, not a letter
        {0x10400, true, 0x10428},   // beyond the basic plane
        {Unicode::Invalid, false, Unicode::Invalid},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Unicode::IsUpper(c.letter), c.upper) << std::hex << static_cast<unsigned>(c.letter);
        EXPECT_EQ(Unicode::ToLower(c.letter), c.lower) << std::hex << static_cast<unsigned>(c.letter);
    }
}
