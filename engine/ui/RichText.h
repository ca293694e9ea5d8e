#pragma once
// The rich-text tags that labels understand: <color=name> and <color=#RRGGBB> (or #RRGGBBAA) with </color>,
// <b> with </b>, <sprite=N> (an inline picture of the label's sprite sheet; 0 to 3 are the currency icons),
// and <gradient="Name"> with </gradient> (a named two-colour preset, see TextGradients). Anything else in
// angle brackets stays text, as does every tag when rich text is off.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

class RichText {
public:
    struct Run {
        std::u32string text;  // empty for a sprite
        Color color = Color::White;
        bool bold = false;
        int sprite = -1;
        std::string gradient;  // the preset's name, empty for none
    };

    static std::vector<Run> Parse(std::string_view text, const Color& baseColor, bool richText);
    // The text without its tags (sprites left out), as UTF-8.
    static std::string StripTags(std::string_view text);
    static std::u32string DecodeUtf8(std::string_view text);
};

}  // namespace engine
