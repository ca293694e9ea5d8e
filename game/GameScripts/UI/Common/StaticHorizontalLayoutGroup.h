#pragma once
// Keeps a row of its direct child rectangles (active or not) centred on its middle, every frame, each child
// at its own width with spacing between them. Not a layout group: it moves the children, never sizes them.
#include "engine/core/Behaviour.h"
#include "engine/data/FieldVisitor.h"

class StaticHorizontalLayoutGroup : public engine::Behaviour {
public:
    void AlignChildren();

    void Update() override { AlignChildren(); }
    void VisitFields(engine::FieldVisitor& v) override;

private:
    float spacing = 10;
};
