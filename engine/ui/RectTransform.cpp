#include "engine/ui/RectTransform.h"

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"

namespace engine {

namespace {

// Anchored positions of a subtree, to put back after a rectangle changed.
void CollectAnchored(RectTransform& root, std::vector<std::pair<RectTransform*, Vector2>>& out) {
    out.emplace_back(&root, root.AnchoredPosition());
    for (Transform* child : root.Children()) {
        if (auto* rt = dynamic_cast<RectTransform*>(child)) CollectAnchored(*rt, out);
    }
}

}  // namespace

template <class F>
void RectTransform::ChangeRect(F&& change) {
    std::vector<std::pair<RectTransform*, Vector2>> kept;
    CollectAnchored(*this, kept);
    change();
    for (auto& [rt, anchored] : kept) rt->SetAnchoredPosition(anchored);
}

void RectTransform::SetAnchorMin(Vector2 value) {
    ChangeRect([&] { anchorMin = value; });
}

void RectTransform::SetAnchorMax(Vector2 value) {
    ChangeRect([&] { anchorMax = value; });
}

void RectTransform::SetPivot(Vector2 value) {
    ChangeRect([&] { pivot = value; });
}

void RectTransform::SetSizeDelta(Vector2 value) {
    ChangeRect([&] { sizeDelta = value; });
}

Rect RectTransform::ParentRect() const {
    if (auto* parentRect = dynamic_cast<const RectTransform*>(Parent())) return parentRect->GetRect();
    return Rect::Zero;
}

Rect RectTransform::RectIn(const Rect& parentRect) const {
    Vector2 parentSize = parentRect.Size();
    Vector2 size = Vector2::Scale(parentSize, anchorMax - anchorMin) + sizeDelta;
    return Rect(-Vector2::Scale(pivot, size), size);
}

Vector2 RectTransform::AnchorReference() const {
    Rect parent = ParentRect();
    Vector2 anchorAtPivot = anchorMin + Vector2::Scale(anchorMax - anchorMin, pivot);
    return parent.Min() + Vector2::Scale(parent.Size(), anchorAtPivot);
}

Vector2 RectTransform::AnchoredPosition() const {
    Vector3 local = LocalPosition();
    return Vector2{local.x, local.y} - AnchorReference();
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    Vector2 p = value + AnchorReference();
    SetLocalPosition({p.x, p.y, LocalPosition().z});
}

Vector2 RectTransform::OffsetMin() const { return AnchoredPosition() - Vector2::Scale(sizeDelta, pivot); }

void RectTransform::SetOffsetMin(Vector2 value) {
    Vector2 shift = value - OffsetMin();
    Vector2 anchored = AnchoredPosition() + Vector2::Scale(shift, Vector2::One - pivot);
    SetSizeDelta(sizeDelta - shift);
    SetAnchoredPosition(anchored);
}

Vector2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + Vector2::Scale(sizeDelta, Vector2::One - pivot);
}

void RectTransform::SetOffsetMax(Vector2 value) {
    Vector2 shift = value - OffsetMax();
    Vector2 anchored = AnchoredPosition() + Vector2::Scale(shift, pivot);
    SetSizeDelta(sizeDelta + shift);
    SetAnchoredPosition(anchored);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = GetRect();
    return {Vector3{r.XMin(), r.YMin(), 0}, Vector3{r.XMin(), r.YMax(), 0}, Vector3{r.XMax(), r.YMax(), 0},
            Vector3{r.XMax(), r.YMin(), 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    Matrix4x4 toWorld = LocalToWorldMatrix();
    for (Vector3& c : corners) c = toWorld.MultiplyPoint3x4(c);
    return corners;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    Vector2 delta = sizeDelta;
    delta[i] = size - ParentRect().Size()[i] * (anchorMax[i] - anchorMin[i]);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int axis = edge == Edge::Top || edge == Edge::Bottom ? 1 : 0;
    bool fromMax = edge == Edge::Top || edge == Edge::Right;
    float anchor = fromMax ? 1.0f : 0.0f;
    ChangeRect([&] {
        anchorMin[axis] = anchor;
        anchorMax[axis] = anchor;
        sizeDelta[axis] = size;
    });
    Vector2 anchored = AnchoredPosition();
    anchored[axis] = fromMax ? -inset - size * (1.0f - pivot[axis]) : inset + size * pivot[axis];
    SetAnchoredPosition(anchored);
}

void RectTransform::VisitFields(FieldVisitor& v) {
    Transform::VisitFields(v);
    Field(v, "anchorMin", anchorMin);
    Field(v, "anchorMax", anchorMax);
    Field(v, "pivot", pivot);
    Field(v, "sizeDelta", sizeDelta);
    // Documents are read parents first, so the parent's rectangle is known when the position is placed.
    Vector2 anchored = AnchoredPosition();
    Field(v, "anchoredPosition", anchored);
    if (v.IsReading()) SetAnchoredPosition(anchored);
}

}  // namespace engine

ENGINE_REGISTER_TYPE(engine::RectTransform, "RectTransform", "Transform")
