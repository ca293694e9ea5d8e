#pragma once
// Something a canvas draws in its RectTransform: a colour, and whether pointer rays stop on it.
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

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

    RectTransform* GetRectTransform() const;
    // The nearest canvas above (or on) the graphic's object.
    Canvas* GetCanvas() const;

    void VisitFields(FieldVisitor& v) override;

protected:
    Graphic() = default;

private:
    Color color = Color::White;
    bool raycastTarget = true;
};

}  // namespace engine
