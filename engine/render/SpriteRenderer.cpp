/*
 * Derives a sprite's local bounds from its world size and pivot, and visits the sprite reference
 * and colour after the base renderer's fields.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/assets/AssetField.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER_TYPE(engine::SpriteRenderer, "SpriteRenderer", "Renderer")

namespace engine {

Bounds SpriteRenderer::LocalBounds() const {
    Sprite* s = sprite.Get();
    if (!s) return Bounds(Vector3::Zero, Vector3::Zero);
    Vector2 size = s->WorldSize();
    Vector2 pivot = s->Pivot();
    // The pivot sits at the object's origin.
    Vector3 center{(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, 0};
    // A 2 by 4 sprite with pivot (0.5, 0) gets centre (0, 2, 0); the depth is zero.
    return Bounds(center, {size.x, size.y, 0});
}

void SpriteRenderer::VisitFields(FieldVisitor& v) {
    Renderer::VisitFields(v);
    AssetField(v, "sprite", sprite);
    Field(v, "color", color);
}

}  // namespace engine
