/*
 * Collects a group's active child rectangles, turns padding and alignment into start positions,
 * and detects when a finished layout no longer matches the scene. The horizontal input pass
 * records the children and the group's size, SizeForLayout replaces that size axis by axis during
 * the set passes, and LayoutChanged compares the record with the present. A derived group
 * therefore has to run the base input pass before it reads RectChildren. Changed settings and
 * enabling request a rebuild through SetDirty.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

void LayoutGroup::SetPadding(const RectOffset& value) {
    padding = value;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor value) {
    childAlignment = value;
    SetDirty();
}

RectTransform& LayoutGroup::Rect() const {
    auto* rt = RectTransform::Of(&GetTransform());
    if (!rt) throw InvalidOperationException("The layout group on '" + Name() + "' needs a RectTransform.");
    return *rt;
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    // The size as the rebuild begins, until a set pass tells the size it placed the children in.
    if (const RectTransform* rect = RectTransform::Of(&GetTransform())) {
        Vector2 size = rect->GetRect().Size();
        laidOutSize[0] = size.x;
        laidOutSize[1] = size.y;
    }
    // Both lists are refilled together, so index i means the same child in each.
    rectChildren.clear();
    laidOutChildren.clear();
    for (Transform* child : GetTransform().Children()) {
        auto* rt = RectTransform::Of(child);
        if (rt && rt->GetGameObject().ActiveInHierarchy()) {
            rectChildren.push_back(rt);
            laidOutChildren.push_back(rt->GetInstanceID());
        }
    }
}

bool LayoutGroup::LayoutChanged() const {
    const RectTransform* rect = RectTransform::Of(&GetTransform());
    if (!rect) return false;
    Vector2 size = rect->GetRect().Size();
    // Exact comparisons: the same inputs give the same size, and a NaN (never laid out) differs from all.
    if (!(size.x == laidOutSize[0]) || !(size.y == laidOutSize[1])) return true;
    // Walks the present children against the recorded ids. With 5, 7 recorded, a present order of
    // 7, 5 differs at index 0.
    std::size_t i = 0;
    for (Transform* child : GetTransform().Children()) {
        const RectTransform* rt = RectTransform::Of(child);
        // The same filter as in CalculateLayoutInputHorizontal; if the two differed, an unchanged
        // group could report a change in every pass.
        if (!rt || !rt->GetGameObject().ActiveInHierarchy()) continue;
        if (i == laidOutChildren.size() || laidOutChildren[i] != rt->GetInstanceID()) return true;
        ++i;
    }
    // Catches children missing from the end: with 5, 7 recorded and only 5 left, the loop finds no
    // difference but i stops at 1, not 2.
    return i != laidOutChildren.size();
}

float LayoutGroup::SizeForLayout(int axis) {
    float size = Rect().GetRect().Size()[axis];
    // A parent's set pass may have resized this group since its input pass. Without recording the
    // size used here, LayoutChanged would report that resize as a new change.
    laidOutSize[axis] = size;
    return size;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    int a = static_cast<int>(childAlignment);
    // Reads the anchor as a cell in rows of three: value 5 has column 2 and row 1, giving 1
    // horizontally and 0.5 vertically.
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    return GetStartOffset(axis, requiredSpaceWithoutPadding, Rect().GetRect().Size()[axis]);
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding, float available) const {
    float required = requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
    // With 200 available, children needing 100 and padding of 10 left and 20 right, the surplus is
    // 70, so centred children start at 10 + 35 = 45. When the children don't fit, the surplus is
    // negative and any alignment but the start moves them back past the leading padding.
    float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding.Left : padding.Top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin[axis] = min;
    totalPreferred[axis] = preferred;
    totalFlexible[axis] = flexible;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
    SetChildAlongAxis(child, axis, pos, child.SizeDelta()[axis]);
}

void LayoutGroup::SetDirty() {
    // An inactive or disabled group requests nothing; OnEnable makes the request once it is back.
    if (auto* rt = RectTransform::Of(&GetTransform()); rt && IsActiveAndEnabled()) {
        LayoutRebuilder::MarkLayoutForRebuild(*rt);
    }
}

void LayoutGroup::OnEnable() {
    UISystem::Get().AddLayoutGroup(*this);
    SetDirty();
}

void LayoutGroup::OnDisable() {
    if (auto* ui = World::Get().FindModule<UISystem>()) ui->RemoveLayoutGroup(*this);
    // The parent's layout loses this group's sizes.
    if (auto* parent = RectTransform::Of(GetTransform().Parent())) LayoutRebuilder::MarkLayoutForRebuild(*parent);
}

void LayoutGroup::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    Field(v, "padding", padding);
    Field(v, "childAlignment", childAlignment);
}

}  // namespace engine

ENGINE_REGISTER_TYPE(engine::LayoutGroup, "LayoutGroup", "Behaviour")
