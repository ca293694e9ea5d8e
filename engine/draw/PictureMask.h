#pragma once
// The coverage of the pictures the game generates instead of art (Sprite::Picture), size x size pixels, rows
// from the top, anti-aliased by 4 x 4 samples a pixel: a disc, a rounded square (corners a quarter of the size),
// a ring (its inner radius seven tenths of the outer), an upward arrow, and for an
// initial the disc it sits on (the letter is a glyph drawn over it).
#include <cstdint>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

class PictureMask {
public:
    static std::vector<std::uint8_t> Draw(Sprite::Picture picture, int size);
    // Whether the point of the unit square (y up, (0.5, 0.5) the centre) is inside the picture.
    static bool Inside(Sprite::Picture picture, float x, float y);
};

}  // namespace engine
