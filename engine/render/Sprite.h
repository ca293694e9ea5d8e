#pragma once
// A rectangle of a texture shown as a 2D image, with its pivot and how many pixels make one world unit. A
// sprite without a picture file is a flat colour over its rectangle (panels, dimmers and bars need no file), or
// a picture the game generates (a circle, a rounded rectangle, a ring, an arrow, an initial in a circle) in
// that colour.
#include <string>

#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Texture.h"

namespace engine {

class Sprite : public DataAsset {
public:
    enum class Picture { None = 0, Circle = 1, RoundedRect = 2, Ring = 3, Arrow = 4, Initial = 5 };

    Sprite() = default;

    // A generated picture, drawn in the flat colour; None for a texture or a plain flat colour.
    Picture GeneratedPicture() const { return picture; }
    void SetGeneratedPicture(Picture value) { picture = value; }
    // The letter of an Initial picture, as UTF-8 (its first character counts).
    const std::string& Initial() const { return initial; }
    void SetInitial(std::string value) { initial = std::move(value); }

    Texture* GetTexture() const { return texture.Get(); }
    // A texture makes the sprite a picture of it again.
    void SetTexture(Texture* value);
    bool IsFlatColor() const { return flat; }
    // White unless set; meaningful while the sprite is a flat colour.
    Color FlatColor() const { return flatColor; }
    // Drops the texture: the sprite becomes that colour over its rectangle.
    void SetFlatColor(const Color& value);
    // In pixels of the texture, from its bottom left.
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
    bool flat = false;
    Color flatColor = Color::White;
    Picture picture = Picture::None;
    std::string initial;
};

template <>
struct EnumTraits<Sprite::Picture> : EnumRange<0, 5> {};

}  // namespace engine
