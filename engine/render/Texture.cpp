/*
 * Clamps texture sizes to zero or more and visits the texture's stored fields.
 */
#include "engine/render/Texture.h"

#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER_TYPE(engine::Texture, "Texture", "")

namespace engine {

void Texture::SetSize(int w, int h) {
    width = w < 0 ? 0 : w;
    height = h < 0 ? 0 : h;
}

void Texture::VisitFields(FieldVisitor& v) {
    DataAsset::VisitFields(v);
    Field(v, "width", width);
    Field(v, "height", height);
    Field(v, "file", file);
    // Reading fills the members directly, so a stored width of -5 becomes 0 here.
    if (v.IsReading()) SetSize(width, height);
}

}  // namespace engine
