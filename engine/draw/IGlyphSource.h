#pragma once
// The pictures of characters that text is drawn with: where each glyph lies in one atlas picture and its box
// around the pen, drawn at one pixel size and scaled to each label's font size. The window's font is one; tests
// give their own.
#include "engine/math/Rect.h"

namespace engine {

class IGlyphSource {
public:
    struct Glyph {
        Rect uv;           // in the atlas, 0..1, y down from the atlas's first row
        float left = 0;    // the box, in pixels at PixelSize: from the pen to its left edge,
        float top = 0;     // from the baseline up to its top edge,
        float width = 0;   // and its size
        float height = 0;
    };
    virtual ~IGlyphSource() = default;
    virtual float PixelSize() const = 0;
    // From the top of a line down to its baseline, in pixels at PixelSize.
    virtual float Ascent() const = 0;
    // False when the character draws nothing (or the font has no picture of it).
    virtual bool Find(char32_t character, bool bold, Glyph& out) = 0;
};

}  // namespace engine
