#pragma once
// A graphic that draws a sprite (or a flat tint without one): simple (stretched over the rectangle), sliced
// (borders kept, the middle stretched) or filled (only a share of it, by fill amount, method and origin).
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/render/Sprite.h"

namespace engine {

class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple = 0, Sliced = 1, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 4 };
    // Origins by method: horizontal Left 0 / Right 1; vertical Bottom 0 / Top 1; radial 360 Bottom 0,
    // Right 1, Top 2, Left 3.
    enum class OriginHorizontal { Left = 0, Right = 1 };
    enum class OriginVertical { Bottom = 0, Top = 1 };
    enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

    Sprite* GetSprite() const { return sprite.Get(); }
    void SetSprite(Sprite* value) { sprite = Ref<Sprite>(value); }

    Type GetType() const { return type; }
    void SetType(Type value) { type = value; }
    FillMethod GetFillMethod() const { return fillMethod; }
    void SetFillMethod(FillMethod value) { fillMethod = value; }
    int FillOrigin() const { return fillOrigin; }
    void SetFillOrigin(int value) { fillOrigin = value; }
    // Radial fills run clockwise from their origin unless told otherwise.
    bool FillClockwise() const { return fillClockwise; }
    void SetFillClockwise(bool value) { fillClockwise = value; }
    // Clamped to 0..1.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value);

    // The sprite's size in pixels, or zero without a sprite: what a layout gives the image when asked.
    Vector2 PreferredSize() const;

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float MinWidth() const override { return 0.0f; }
    float PreferredWidth() const override { return PreferredSize().x; }
    float FlexibleWidth() const override { return -1.0f; }
    float MinHeight() const override { return 0.0f; }
    float PreferredHeight() const override { return PreferredSize().y; }
    float FlexibleHeight() const override { return -1.0f; }
    int LayoutPriority() const override { return 0; }

    void VisitFields(FieldVisitor& v) override;

private:
    Ref<Sprite> sprite;
    std::string spriteGuid;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1.0f;
};

template <>
struct EnumTraits<Image::Type> {
    static bool IsValid(std::int64_t v) { return v == 0 || v == 1 || v == 3; }
};
template <>
struct EnumTraits<Image::FillMethod> {
    static bool IsValid(std::int64_t v) { return v == 0 || v == 1 || v == 4; }
};

}  // namespace engine
