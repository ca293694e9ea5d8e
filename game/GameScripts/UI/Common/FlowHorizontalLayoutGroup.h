#pragma once
// A centred row of equally wide children, none wider than maxChildWidth, filling the height. The padding
// counts paddingMultiplier times.
#include "game/GameScripts/UI/Common/ArrangingLayoutGroup.h"

class FlowHorizontalLayoutGroup : public ArrangingLayoutGroup {
public:
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void ArrangeChildren() override;

    float paddingMultiplier = 1;
    float spacing = 0;
    float maxChildWidth = 50;
};
