#pragma once
// Code points of UTF-8 text and their character properties, the same in every locale.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

class Unicode {
public:
    // What Next gives for bytes that are not well-formed UTF-8.
    static constexpr char32_t Invalid = 0xFFFFFFFF;

    // The code point that starts at text[i], moving i past it. Ill-formed bytes (a stray continuation byte, a
    // cut-off, overlong or surrogate sequence) give Invalid and move i past them, at least one byte.
    static char32_t Next(std::string_view text, std::size_t& i);
    static void Append(std::string& text, char32_t codePoint);

    // Letters of the upper-case category (not title-case ones).
    static bool IsUpper(char32_t codePoint);
    // The simple lower-case mapping; a code point without one maps to itself.
    static char32_t ToLower(char32_t codePoint);
    // The White_Space property: blanks, tabs, line breaks, no-break and ideographic spaces and the like.
    static bool IsWhiteSpace(char32_t codePoint);
};

}  // namespace engine
