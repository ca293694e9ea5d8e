/*
 * Settles the colour and picture position for a sprite: a generated picture comes before a
 * texture, and a null sprite leaves the plain tint.
 */
#include "engine/draw/SpriteLook.h"

namespace engine {

SpriteLook SpriteLook::Of(const Sprite* sprite, const Color& tint, CoverageAtlas* atlas) {
    SpriteLook look;
    look.color = tint;
    if (!sprite) return look;
    look.picture = sprite->GeneratedPicture();
    if (sprite->IsFlatColor() || look.picture != Sprite::Picture::None) look.color = tint * sprite->FlatColor();
    if (look.picture != Sprite::Picture::None) {
        // The texture stays null for a generated picture; without a place in the atlas, the look
        // keeps just its colour.
        std::optional<Rect> at = atlas ? atlas->PictureOf(look.picture) : std::nullopt;
        look.textured = at.has_value();
        if (at) look.uv = *at;
    } else if (Texture* texture = sprite->GetTexture()) {
        look.textured = true;
        look.texture = texture;
        look.uv = TextureUv(*sprite, *texture);
    }
    return look;
}

Rect SpriteLook::TextureUv(const Sprite& sprite, const Texture& texture) {
    const Rect r = sprite.Rect();
    const float w = static_cast<float>(texture.Width()), h = static_cast<float>(texture.Height());
    if (w <= 0 || h <= 0 || r.width <= 0 || r.height <= 0) return Rect(0, 0, 1, 1);
    // Turns y over: in a 100 by 100 texture the rectangle (0, 60, 20, 40) becomes (0, 0, 0.2,
    // 0.4).
    return Rect(r.x / w, 1 - r.YMax() / h, r.width / w, r.height / h);
}

}  // namespace engine
