#pragma once
// Insets on the four sides of a rectangle, as layout groups pad their children.
#include "engine/data/FieldVisitor.h"

namespace engine {

struct RectOffset {
    int Left = 0;
    int Right = 0;
    int Top = 0;
    int Bottom = 0;

    int Horizontal() const { return Left + Right; }
    int Vertical() const { return Top + Bottom; }

    void VisitFields(FieldVisitor& v) {
        Field(v, "left", Left);
        Field(v, "right", Right);
        Field(v, "top", Top);
        Field(v, "bottom", Bottom);
    }
};

}  // namespace engine
