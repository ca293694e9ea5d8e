#pragma once
// A rectangle of a texture shown as a 2D image, with its pivot and how many pixels make one world unit.
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Texture.h"

namespace engine {

class Sprite : public DataAsset {
public:
    Sprite() = default;

    Texture* GetTexture() const { return texture.Get(); }
    void SetTexture(Texture* value) { texture = value; }
    // In pixels of the texture.
    const engine::Rect& Rect() const { return rect; }
    void SetRect(const engine::Rect& value) { rect = value; }
    // Normalised: (0.5, 0.5) is the centre.
    Vector2 Pivot() const { return pivot; }
    void SetPivot(const Vector2& value) { pivot = value; }
    float PixelsPerUnit() const { return pixelsPerUnit; }
    void SetPixelsPerUnit(float value) { pixelsPerUnit = value > 0 ? value : 1; }
    // The size in world units.
    Vector2 WorldSize() const;
    // Pixels at the left, bottom, right and top edges that a sliced image keeps unscaled.
    const Vector4& Border() const { return border; }
    void SetBorder(const Vector4& value) { border = value; }

    void VisitFields(FieldVisitor& v) override;

private:
    Ref<Texture> texture;
    engine::Rect rect;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
    Vector4 border;
};

}  // namespace engine
