/*
 * Generates coverage masks from formulas instead of image files. Draw lays a grid of sample points
 * over each pixel, asks Inside about each and stores the share of hits as a byte. Inside works in
 * a unit square independent of the pixel size, so a new picture needs only a case there.
 */
#include "engine/draw/PictureMask.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool PictureMask::Inside(Sprite::Picture picture, float x, float y) {
    const float dx = x - 0.5f, dy = y - 0.5f;
    const float r = std::sqrt(dx * dx + dy * dy);
    switch (picture) {
        case Sprite::Picture::Circle:
        case Sprite::Picture::Initial: return r <= 0.5f;
        case Sprite::Picture::Ring: return r <= 0.5f && r >= 0.35f;
        case Sprite::Picture::RoundedRect: {
            constexpr float Corner = 0.25f;
            // Measures how far the point lies beyond the inner square into a corner, zero along
            // the sides. An offset of 0.4 both ways gives 0.15 each, and 0.045 is within 0.0625;
            // 0.48 both ways falls outside.
            const float qx = std::max(std::abs(dx) - (0.5f - Corner), 0.0f);
            const float qy = std::max(std::abs(dy) - (0.5f - Corner), 0.0f);
            return std::abs(dx) <= 0.5f && std::abs(dy) <= 0.5f && qx * qx + qy * qy <= Corner * Corner;
        }
        case Sprite::Picture::Arrow: {
            // A head from the top down to half the height, on a shaft a third of the width wide.
            if (y >= 0.5f && y <= 1.0f) return std::abs(dx) <= (1.0f - y);
            return y >= 0.0f && y < 0.5f && std::abs(dx) <= 1.0f / 6.0f;
        }
        case Sprite::Picture::None: return true;
    }
    return false;
}

std::vector<std::uint8_t> PictureMask::Draw(Sprite::Picture picture, int size) {
    constexpr int Samples = 4;
    std::vector<std::uint8_t> out(static_cast<std::size_t>(size) * size);
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            int hits = 0;
            for (int sy = 0; sy < Samples; ++sy) {
                for (int sx = 0; sx < Samples; ++sx) {
                    const float x = (static_cast<float>(column) + (static_cast<float>(sx) + 0.5f) / Samples) / size;
                    // Rows run from the top; the unit square's y runs up.
                    const float y = 1.0f - (static_cast<float>(row) + (static_cast<float>(sy) + 0.5f) / Samples) / size;
                    if (Inside(picture, x, y)) ++hits;
                }
            }
            // Adding half the divisor rounds to nearest: 8 hits of 16 give 128, and 16 give 255.
            out[static_cast<std::size_t>(row) * size + column] =
                static_cast<std::uint8_t>((hits * 255 + Samples * Samples / 2) / (Samples * Samples));
        }
    }
    return out;
}

}  // namespace engine
