/*
 * Keeps a sprite's texture and flat colour exclusive as either is set, and restores that rule
 * after its fields are read.
 */
#include "engine/render/Sprite.h"

#include "engine/assets/AssetField.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER_TYPE(engine::Sprite, "Sprite", "")

namespace engine {

void Sprite::SetTexture(Texture* value) {
    texture = value;
    // Passing null leaves the flag as it was, so clearing the texture alone does not make the
    // sprite flat.
    if (value) flat = false;
}

void Sprite::SetFlatColor(const Color& value) {
    texture = nullptr;
    flat = true;
    flatColor = value;
}

Vector2 Sprite::WorldSize() const { return Vector2(rect.width, rect.height) / pixelsPerUnit; }

void Sprite::VisitFields(FieldVisitor& v) {
    DataAsset::VisitFields(v);
    Field(v, "rect", rect);
    Field(v, "pivot", pivot);
    Field(v, "pixelsPerUnit", pixelsPerUnit);
    Field(v, "border", border);
    Field(v, "flat", flat);
    Field(v, "flatColor", flatColor);
    Field(v, "picture", picture);
    Field(v, "initial", initial);
    AssetField(v, "texture", texture);
    if (v.IsReading()) {
        // Reading writes the field directly, so the setter runs again: a stored 0 becomes 1, and
        // WorldSize never divides by it.
        SetPixelsPerUnit(pixelsPerUnit);
        if (texture) flat = false;
    }
}

}  // namespace engine
