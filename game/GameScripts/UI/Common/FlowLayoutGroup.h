#pragma once
// Lays its active children out in a grid of ceil(sqrt(n)) columns. Flexible cells share the whole rectangle
// (the padding shrinks the cells but does not move them); square cells take the largest square that fits the
// padded space, the grid is placed by the alignment inside the padding and its last row is centred.
#include "game/GameScripts/UI/Common/ArrangingLayoutGroup.h"

class FlowLayoutGroup : public ArrangingLayoutGroup {
public:
    enum class ChildSizing { Flexible = 0, Square = 1 };

    void VisitFields(engine::FieldVisitor& v) override;

private:
    void ArrangeChildren() override;
    void ArrangeChildrenFlexible(float width, float height);
    void ArrangeChildrenSquare(float width, float height);

    ChildSizing childSizing = ChildSizing::Flexible;
    float spacing = 10;
};

template <>
struct engine::EnumTraits<FlowLayoutGroup::ChildSizing> : engine::EnumRange<0, 1> {};
