/*
 * Lays out children in a row or a column, one axis at a time. CalcAlongAxis collects each child's
 * sizes, keeps them in childSizes and reports the group's totals; SetChildrenAlongAxis then
 * compares those totals with the size the group really got and places the children. Both must be
 * given the same isVertical, since it decides whether sizes add up or the largest counts. Every
 * setter marks the layout dirty, even when the value stays the same.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/data/TypeRegistry.h"
#include "engine/math/Math.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::SetSpacing(float value) {
    spacing = value;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth(bool value) {
    childForceExpandWidth = value;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight(bool value) {
    childForceExpandHeight = value;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildControlWidth(bool value) {
    childControlWidth = value;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildControlHeight(bool value) {
    childControlHeight = value;
    SetDirty();
}

// A child whose size is not controlled reports its own size as both minimum and preferred, so its
// cell never shrinks below it. Forced expansion raises the flexible size to at least 1, while a
// larger one, such as 3, stays.
HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(
    const RectTransform& child, int axis, bool controlSize, bool forceExpand) const {
    ChildSizes s;
    if (controlSize) {
        LayoutUtility::Sizes sizes = LayoutUtility::GetSizes(child, axis);
        s = {sizes.min, sizes.preferred, sizes.flexible};
    } else {
        float own = child.SizeDelta()[axis];
        s = {own, own, 0.0f};
    }
    if (forceExpand) s.flexible = Math::Max(s.flexible, 1.0f);
    return s;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float combinedPadding = static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0.0f;
    // True when the axis runs across the group: the vertical axis of a row or the horizontal axis
    // of a column.
    bool alongOtherAxis = isVertical != (axis == 1);
    const auto& children = RectChildren();
    auto& sizes = childSizes[axis];
    sizes.clear();
    for (const RectTransform* child : children) {
        ChildSizes s = GetChildSizes(*child, axis, controlSize, forceExpand);
        sizes.push_back(s);
        auto [min, preferred, flexible] = s;
        if (alongOtherAxis) {
            // Across the group children do not share room, so the largest one plus the padding
            // decides.
            totalMin = Math::Max(min + combinedPadding, totalMin);
            totalPreferred = Math::Max(preferred + combinedPadding, totalPreferred);
            totalFlexible = Math::Max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    // The loop added one spacing per child, but there is one gap fewer: three children at spacing
    // 10 added 30, and 20 remain. Without children nothing was added, so nothing is taken off.
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    // A child's minimum may exceed its preferred size, so the total is raised to keep preferred at
    // or above minimum.
    totalPreferred = Math::Max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const auto& children = RectChildren();
    // Sizes from this axis's input pass; computed afresh when the pass did not run for these children.
    auto& sizes = childSizes[axis];
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    if (sizes.size() != children.size()) {
        sizes.clear();
        for (const RectTransform* child : children) sizes.push_back(GetChildSizes(*child, axis, controlSize, forceExpand));
    }
    float size = SizeForLayout(axis);
    float alignment = GetAlignmentOnAxis(axis);
    bool alongOtherAxis = isVertical != (axis == 1);
    float combinedPadding = static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());

    if (alongOtherAxis) {
        float innerSize = size - combinedPadding;
        for (std::size_t i = 0; i < children.size(); ++i) {
            RectTransform* child = children[i];
            auto [min, preferred, flexible] = sizes[i];
            // With an inner size of 80, a child of minimum 20 and preferred 50 gets 50, or 80 when
            // it is flexible. A minimum above the inner size wins, and the child then overflows.
            float required = Math::Clamp(innerSize, min, flexible > 0.0f ? size : preferred);
            float start = GetStartOffset(axis, required, size);
            if (controlSize) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                // The child keeps its size and is aligned within its cell: 60 wide in a cell of
                // 100 at alignment 0.5, it moves by 20.
                float offsetInCell = (required - child->SizeDelta()[axis]) * alignment;
                SetChildAlongAxis(*child, axis, start + offsetInCell);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? padding.Left : padding.Top);
    float flexibleMultiplier = 0.0f;
    // Room beyond the preferred total either shifts the whole block by the alignment, when no
    // child is flexible, or is shared out by flexible size. A surplus of 60 over a flexible total
    // of 3 gives 20 per unit.
    float surplus = size - TotalPreferredSize(axis);
    if (surplus > 0.0f) {
        if (TotalFlexibleSize(axis) == 0.0f) {
            pos = GetStartOffset(axis, TotalPreferredSize(axis) - combinedPadding, size);
        } else {
            flexibleMultiplier = surplus / TotalFlexibleSize(axis);
        }
    }
    float minMaxLerp = 0.0f;
    // Equal totals would divide by zero; the factor then stays 0 and children start from their
    // minimum.
    if (TotalMinSize(axis) != TotalPreferredSize(axis)) {
        // A group of size 150 with totals 100 and 200 gives 0.5, so a child between 20 and 60 gets
        // 40. Below the minimum total the factor stops at 0, and the children run past the group's
        // end.
        minMaxLerp = Math::Clamp01((size - TotalMinSize(axis)) / (TotalPreferredSize(axis) - TotalMinSize(axis)));
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        RectTransform* child = children[i];
        auto [min, preferred, flexible] = sizes[i];
        float childSize = Math::LerpUnclamped(min, preferred, minMaxLerp) + flexible * flexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            float offsetInCell = (childSize - child->SizeDelta()[axis]) * alignment;
            SetChildAlongAxis(*child, axis, pos + offsetInCell);
        }
        // Advances by the cell, not by the child's own size, so an uncontrolled child still takes
        // up its whole share.
        pos += childSize + spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::VisitFields(FieldVisitor& v) {
    LayoutGroup::VisitFields(v);
    Field(v, "spacing", spacing);
    Field(v, "childForceExpandWidth", childForceExpandWidth);
    Field(v, "childForceExpandHeight", childForceExpandHeight);
    Field(v, "childControlWidth", childControlWidth);
    Field(v, "childControlHeight", childControlHeight);
}

}  // namespace engine

ENGINE_REGISTER_TYPE(engine::HorizontalOrVerticalLayoutGroup, "HorizontalOrVerticalLayoutGroup", "LayoutGroup")
