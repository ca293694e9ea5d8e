#include "engine/render/Sprite.h"

#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER_TYPE(engine::Sprite, "Sprite", "")

namespace engine {

Vector2 Sprite::WorldSize() const { return Vector2(rect.width, rect.height) / pixelsPerUnit; }

void Sprite::VisitFields(FieldVisitor& v) {
    DataAsset::VisitFields(v);
    Field(v, "rect", rect);
    Field(v, "pivot", pivot);
    Field(v, "pixelsPerUnit", pixelsPerUnit);
    Field(v, "border", border);
    if (v.IsReading()) SetPixelsPerUnit(pixelsPerUnit);
}

}  // namespace engine
