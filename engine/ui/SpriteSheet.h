#pragma once
// The pictures that text labels show inline with <sprite=N>; in the game, 0 to 3 are the currency icons.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteSheet : public DataAsset {
public:
    // The sprite at the index, or none outside the sheet.
    Sprite* Get(int index) const;
    int Count() const { return static_cast<int>(sprites.size()); }
    void SetSprites(std::vector<Ref<Sprite>> value) { sprites = std::move(value); }

    // Documents list the sprites by their asset GUIDs.
    void VisitFields(FieldVisitor& v) override;

private:
    std::vector<Ref<Sprite>> sprites;
};

}  // namespace engine
