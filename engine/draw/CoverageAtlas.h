#pragma once
// One picture of coverage (a byte a pixel, rows from the top) that the UI's glyphs and generated pictures are
// packed into, shelf by shelf, each with a pixel of space around it so that sampling never bleeds into a
// neighbour. Generated pictures (PictureMask) are drawn into it once each, however many builders ask. The
// window uploads it whenever it has changed.
#include <cstdint>
#include <optional>
#include <vector>

#include <unordered_map>

#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"

namespace engine {

class CoverageAtlas {
public:
    static constexpr int Size = 1024;

    // Copies a width x height picture in (rows from the top, `pitch` bytes apart, the coverage at `stride`
    // bytes per pixel from `pixels`) and returns where it lies, in 0..1 with y down; none when the atlas is
    // full (logged once).
    std::optional<Rect> Add(const std::uint8_t* pixels, int width, int height, int pitch, int stride = 1);

    // Where the generated picture lies, drawn in at its first asking; none when the atlas is full.
    std::optional<Rect> PictureOf(Sprite::Picture picture);
    static constexpr int PictureSize = 64;  // pixels of a generated picture

    const std::vector<std::uint8_t>& Pixels() const { return pixels; }
    bool Changed() const { return changed; }
    void TakeChanges() { changed = false; }

private:
    std::vector<std::uint8_t> pixels = std::vector<std::uint8_t>(Size * Size);
    bool changed = false;
    bool warnedFull = false;
    int shelfX = 1, shelfY = 1, shelfHeight = 0;
    std::unordered_map<int, Rect> pictures;
};

}  // namespace engine
