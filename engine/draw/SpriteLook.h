#pragma once
// How a sprite (or none) is drawn in a tint, for the UI and the world alike: its colour (the tint times the
// sprite's colour when it is a flat colour or a generated picture) and where its picture lies: a generated
// picture in the coverage atlas, a texture's rectangle in that texture (y down from its first row; the whole
// picture while the texture's size is unknown or the sprite gives no rectangle). A flat colour, or a generated
// picture with no atlas to draw it in, has no picture.
#include "engine/draw/CoverageAtlas.h"
#include "engine/render/Sprite.h"

namespace engine {

struct SpriteLook {
    Color color;
    bool textured = false;
    Texture* texture = nullptr;  // none: the coverage atlas
    Rect uv;
    Sprite::Picture picture = Sprite::Picture::None;

    static SpriteLook Of(const Sprite* sprite, const Color& tint, CoverageAtlas* atlas);
    static Rect TextureUv(const Sprite& sprite, const Texture& texture);
};

}  // namespace engine
