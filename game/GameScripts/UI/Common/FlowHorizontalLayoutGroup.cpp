/*
 * Lays the children out in one row: it takes the padding and gaps from the width, shares the rest
 * equally up to maxChildWidth and centres the row in what is left.
 */
#include "game/GameScripts/UI/Common/FlowHorizontalLayoutGroup.h"

#include <algorithm>

#include "engine/data/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

void FlowHorizontalLayoutGroup::ArrangeChildren() {
    const auto& children = RectChildren();
    // Also keeps the divisions by count below from dividing by zero.
    if (children.empty()) return;
    float width = SizeForLayout(0);
    float height = SizeForLayout(1);
    float count = static_cast<float>(children.size());
    float freeWidth = width - paddingMultiplier * static_cast<float>(padding.Horizontal());
    float totalSpacing = spacing * (count - 1);
    // With a free width of 400, three children, a spacing of 10 and a maximum of 50, the equal
    // share would be about 126.7, so 50 is used.
    float childWidth = std::min(maxChildWidth, (freeWidth - totalSpacing) / count);
    // In that example the row takes 170 of 400, so it starts 115 past the left padding, with the
    // children at 115, 175 and 235. Below the maximum the row fills the free width and the offset
    // is 0.
    float startX = paddingMultiplier * padding.Left + (freeWidth - (totalSpacing + childWidth * count)) / 2;
    float childHeight = height - paddingMultiplier * static_cast<float>(padding.Vertical());
    for (std::size_t i = 0; i < children.size(); ++i) {
        SetChildAlongAxis(*children[i], 0, startX + (childWidth + spacing) * static_cast<float>(i), childWidth);
        SetChildAlongAxis(*children[i], 1, paddingMultiplier * padding.Top, childHeight);
    }
}

void FlowHorizontalLayoutGroup::VisitFields(engine::FieldVisitor& v) {
    ArrangingLayoutGroup::VisitFields(v);
    engine::Field(v, "paddingMultiplier", paddingMultiplier);
    engine::Field(v, "spacing", spacing);
    engine::Field(v, "maxChildWidth", maxChildWidth);
}

ENGINE_REGISTER_TYPE(FlowHorizontalLayoutGroup, "FlowHorizontalLayoutGroup", "ArrangingLayoutGroup")
