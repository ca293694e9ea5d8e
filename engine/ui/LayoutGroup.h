#pragma once
// The base of layout groups: the active child rectangles, the padding, the alignment of the children in
// the group's rectangle, and placing a child along an axis (horizontally from the group's left edge,
// vertically from its top edge downwards). A group is a layout element too: it asks for the sizes its
// children need, so groups nest and fitters can wrap them.
//
// A group remembers what its last rebuild laid out: its active child rectangles, in order, and its own size.
// The UI compares that with the present in every layout pass and rebuilds a group whose children were
// added, removed, reordered, activated, deactivated or destroyed, or whose rectangle was resized (a canvas
// resize, an anchor tween), whatever made the change.
#include <limits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutGroup {
public:
    const RectOffset& Padding() const { return padding; }
    void SetPadding(const RectOffset& value);
    TextAnchor ChildAlignment() const { return childAlignment; }
    void SetChildAlignment(TextAnchor value);

    // The base collects the active child rectangles; groups then compute their sizes.
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override {}
    float MinWidth() const override { return totalMin[0]; }
    float PreferredWidth() const override { return totalPreferred[0]; }
    float FlexibleWidth() const override { return totalFlexible[0]; }
    float MinHeight() const override { return totalMin[1]; }
    float PreferredHeight() const override { return totalPreferred[1]; }
    float FlexibleHeight() const override { return totalFlexible[1]; }
    int LayoutPriority() const override { return 0; }

    // Asks for a rebuild in the next layout pass.
    void SetDirty();
    // Whether the active child rectangles or the group's size differ from what the last rebuild laid out.
    bool LayoutChanged() const;

    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(FieldVisitor& v) override;

protected:
    LayoutGroup() = default;

    RectTransform& Rect() const;
    const std::vector<RectTransform*>& RectChildren() const { return rectChildren; }
    // 0 places children at the start of the axis (left, top), 0.5 in the middle, 1 at the end.
    float GetAlignmentOnAxis(int axis) const;
    // Where the children begin along the axis when together they need that space (padding excluded).
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // The same in a group of that size along the axis (a set pass knows it already).
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding, float available) const;
    // The group's size along the axis, as a set pass places the children in it; remembered for LayoutChanged.
    float SizeForLayout(int axis);
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    float TotalMinSize(int axis) const { return totalMin[axis]; }
    float TotalPreferredSize(int axis) const { return totalPreferred[axis]; }
    float TotalFlexibleSize(int axis) const { return totalFlexible[axis]; }
    // Anchors the child to the group's left (axis 0) or top (axis 1) edge at pos, with that size.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
    // The same keeping the child's own size.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos);

    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

private:
    std::vector<RectTransform*> rectChildren;
    // What the last rebuild laid out: the instance ids of rectChildren (never reused, unlike addresses) and
    // the size along each axis (none before the first rebuild).
    std::vector<int> laidOutChildren;
    float laidOutSize[2] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::quiet_NaN()};
    float totalMin[2] = {0, 0};
    float totalPreferred[2] = {0, 0};
    float totalFlexible[2] = {0, 0};
};

}  // namespace engine
