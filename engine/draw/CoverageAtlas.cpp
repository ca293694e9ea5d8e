/*
 * Places coverage pictures left to right on shelves and answers with their position as fractions
 * of the atlas. PictureOf draws a generated picture through Add and remembers where it went.
 * Nothing is ever moved or taken out, so a rectangle once returned keeps pointing at the same
 * pixels.
 */
#include "engine/draw/CoverageAtlas.h"

#include <algorithm>

#include "engine/draw/PictureMask.h"
#include "engine/events/Log.h"

namespace engine {

std::optional<Rect> CoverageAtlas::Add(const std::uint8_t* source, int width, int height, int pitch, int stride) {
    if (width <= 0 || height <= 0 || width + 2 > Size) return std::nullopt;
    // With Size 1024, 30 columns at shelfX 1000 would end at 1031 with their gap, so a new shelf
    // opens below the tallest picture of this one.
    if (shelfX + width + 1 > Size) {
        shelfX = 1;
        shelfY += shelfHeight + 1;
        shelfHeight = 0;
    }
    if (shelfY + height + 1 > Size) {
        if (!warnedFull) Log::Warning("CoverageAtlas: the atlas is full; later glyphs and pictures are not drawn.");
        warnedFull = true;
        return std::nullopt;
    }
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = source + static_cast<std::ptrdiff_t>(y) * pitch;
        std::uint8_t* to = &pixels[static_cast<std::size_t>(shelfY + y) * Size + shelfX];
        for (int x = 0; x < width; ++x) to[x] = row[x * stride];
    }
    const Rect at(static_cast<float>(shelfX) / Size, static_cast<float>(shelfY) / Size, static_cast<float>(width) / Size,
                  static_cast<float>(height) / Size);
    shelfX += width + 1;
    shelfHeight = std::max(shelfHeight, height);
    changed = true;
    return at;
}

std::optional<Rect> CoverageAtlas::PictureOf(Sprite::Picture picture) {
    const int key = static_cast<int>(picture);
    if (auto it = pictures.find(key); it != pictures.end()) return it->second;
    const std::vector<std::uint8_t> mask = PictureMask::Draw(picture, PictureSize);
    std::optional<Rect> at = Add(mask.data(), PictureSize, PictureSize, PictureSize);
    // A failure is not remembered, so the next call draws the mask and tries again.
    if (at) pictures.emplace(key, *at);
    return at;
}

}  // namespace engine
