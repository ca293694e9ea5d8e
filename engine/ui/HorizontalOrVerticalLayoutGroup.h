#pragma once
// Children in a row or a column with spacing between them. Along the group's axis each child gets its
// preferred size (between its minimum and preferred when space is short), and the surplus goes to flexible
// children; across it each child fills the group or keeps its size, placed by the alignment. A group that
// does not control a child's size only positions it.
#include <vector>

#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing; }
    void SetSpacing(float value);
    bool ChildForceExpandWidth() const { return childForceExpandWidth; }
    void SetChildForceExpandWidth(bool value);
    bool ChildForceExpandHeight() const { return childForceExpandHeight; }
    void SetChildForceExpandHeight(bool value);
    bool ChildControlWidth() const { return childControlWidth; }
    void SetChildControlWidth(bool value);
    bool ChildControlHeight() const { return childControlHeight; }
    void SetChildControlHeight(bool value);

    void VisitFields(FieldVisitor& v) override;

protected:
    HorizontalOrVerticalLayoutGroup() = default;
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    struct ChildSizes {
        float min, preferred, flexible;
    };
    ChildSizes GetChildSizes(const RectTransform& child, int axis, bool controlSize, bool forceExpand) const;

    // The children's sizes from the input pass of each axis, used again by its set pass.
    std::vector<ChildSizes> childSizes[2];

    float spacing = 0.0f;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;
};

}  // namespace engine
