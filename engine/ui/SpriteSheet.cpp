/*
 * Looks up inline sprites by index and reads or writes their list as asset references.
 */
#include "engine/ui/SpriteSheet.h"

#include "engine/assets/AssetField.h"
#include "engine/data/TypeRegistry.h"

namespace engine {

Sprite* SpriteSheet::Get(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return sprites[static_cast<std::size_t>(index)].Get();
}

void SpriteSheet::VisitFields(FieldVisitor& v) {
    std::size_t n = v.BeginList("sprites", sprites.size());
    // On reading, the list takes the document's length first, so the loop has slots to fill.
    if (v.IsReading()) sprites.resize(n);
    for (auto& sprite : sprites) AssetField(v, {}, sprite);
    v.EndList();
}

}  // namespace engine

ENGINE_REGISTER_TYPE(engine::SpriteSheet, "SpriteSheet", "")
