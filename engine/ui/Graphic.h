#pragma once
// Something a canvas draws in its RectTransform: a colour, a material, and whether pointer rays stop on it.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Behaviour {
public:
    Color GetColor() const { return color; }
    virtual void SetColor(const Color& value) { color = value; }
    // Ray casts hit only graphics that are ray targets.
    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }

    // The colour as drawn: the alpha multiplied by the canvas groups above.
    Color DrawnColor() const;

    // The material set on the graphic, or the UI's default material when none is (never none).
    Material* GetMaterial() const;
    // None goes back to the default material.
    void SetMaterial(Material* value) { material = Ref<Material>(value); }
    // What the canvas renders the graphic with, asked each time it draws: the graphic's material unless a
    // derived graphic draws otherwise (an inverted mask returns its own copy with another stencil
    // comparison). The material belongs to the graphic or to the assets; it is valid for the call.
    virtual Material* MaterialForRendering() { return GetMaterial(); }

    RectTransform* GetRectTransform() const;
    // The nearest canvas above (or on) the graphic's object.
    Canvas* GetCanvas() const;

    void VisitFields(FieldVisitor& v) override;

protected:
    Graphic() = default;

private:
    Ref<Material> material;
    Color color = Color::White;
    bool raycastTarget = true;
};

}  // namespace engine
