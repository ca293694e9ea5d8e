#pragma once
// A column of equally tall children over the full width, without padding.
#include "engine/ui/LayoutGroup.h"

class FlowVerticalLayoutGroup : public engine::LayoutGroup {
public:
    void CalculateLayoutInputVertical() override { ArrangeVertically(); }
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override { ArrangeVertically(); }

    void VisitFields(engine::FieldVisitor& v) override;

private:
    void ArrangeVertically();

    float spacing = 10;
};
