#pragma once
// Draws a sprite tinted by a colour; its bounds are the sprite's world size.
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() = default;

    Sprite* GetSprite() const { return sprite.Get(); }
    void SetSprite(Sprite* value) { sprite = value; }
    const engine::Color& Color() const { return color; }
    void SetColor(const engine::Color& value) { color = value; }

    void VisitFields(FieldVisitor& v) override;

protected:
    Bounds LocalBounds() const override;

private:
    Ref<Sprite> sprite;
    engine::Color color = engine::Color::White;
};

}  // namespace engine
