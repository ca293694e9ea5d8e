/*
 * Splits the group's height evenly among its children, less the gaps, and gives each the full
 * width; the vertical work runs in both the input and the set pass, so it has to give the same
 * result when repeated.
 */
#include "game/GameScripts/UI/Common/FlowVerticalLayoutGroup.h"

#include "engine/data/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

void FlowVerticalLayoutGroup::SetLayoutHorizontal() {
    float width = SizeForLayout(0);
    for (engine::RectTransform* child : RectChildren()) SetChildAlongAxis(*child, 0, 0, width);
}

void FlowVerticalLayoutGroup::ArrangeVertically() {
    const auto& children = RectChildren();
    if (children.empty()) return;
    float count = static_cast<float>(children.size());
    // Three children in a height of 320 with spacing 10 get (320 - 20) / 3 = 100 each, at offsets
    // 0, 110 and 220.
    float childHeight = (SizeForLayout(1) - spacing * (count - 1)) / count;
    for (std::size_t i = 0; i < children.size(); ++i)
        SetChildAlongAxis(*children[i], 1, (childHeight + spacing) * static_cast<float>(i), childHeight);
}

void FlowVerticalLayoutGroup::VisitFields(engine::FieldVisitor& v) {
    LayoutGroup::VisitFields(v);
    engine::Field(v, "spacing", spacing);
}

ENGINE_REGISTER_TYPE(FlowVerticalLayoutGroup, "FlowVerticalLayoutGroup", "LayoutGroup")
