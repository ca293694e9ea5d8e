/*
 * Derives a UI element's rectangle from its parent's and holds anchored positions steady while
 * rectangles change. RectIn gives the size, and AnchorReferenceIn gives the point that converts
 * between the stored local position and the anchored one. The anchor, pivot and size setters go
 * through ChangeRect, which re-places the element and hands its old and new rectangle to
 * OwnRectChanged. That method and ParentRectChanged call each other down the tree until a
 * rectangle comes out unchanged.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"

namespace engine {

template <class F>
void RectTransform::ChangeRect(const Rect& parent, F&& change) {
    // The rectangle and the anchored position both depend on the fields that change() writes, so
    // they are taken first. With a parent spanning x -100 to 100, centred anchors and local x 10,
    // a change that moves both anchors to 0 shifts the reference from 0 to -100, and local x
    // becomes -90.
    Rect before = RectIn(parent);
    Vector3 local = LocalPosition();
    Vector2 anchored = Vector2{local.x, local.y} - AnchorReferenceIn(parent);
    change();
    SetAnchoredPosition(anchored, parent);
    OwnRectChanged(before, RectIn(parent));
}

void RectTransform::ParentRectChanged(const Rect& before, const Rect& after) {
    Vector3 local = LocalPosition();
    Vector2 anchored = Vector2{local.x, local.y} - AnchorReferenceIn(before);
    SetAnchoredPosition(anchored, after);
    OwnRectChanged(RectIn(before), RectIn(after));
}

void RectTransform::OwnRectChanged(const Rect& before, const Rect& after) {
    // Equal rectangles end the walk. Children that are no RectTransform are passed over: elements
    // beneath them see a zero parent rectangle, which this change does not affect.
    if (after == before) return;
    for (Transform* child : Children()) {
        if (auto* rt = Of(child)) rt->ParentRectChanged(before, after);
    }
}

void RectTransform::ParentChanged(Transform* oldParent, bool worldPositionStays) {
    const RectTransform* oldRect = Of(oldParent);
    Rect before = oldRect ? oldRect->GetRect() : Rect::Zero;
    Rect after = ParentRect();
    if (worldPositionStays) {
        // The world pose is already back where it was; only the rectangle follows the new parent.
        OwnRectChanged(RectIn(before), RectIn(after));
    } else {
        ParentRectChanged(before, after);
    }
}

void RectTransform::SetAnchorMin(Vector2 value) {
    ChangeRect(ParentRect(), [&] { anchorMin = value; });
}

void RectTransform::SetAnchorMax(Vector2 value) {
    ChangeRect(ParentRect(), [&] { anchorMax = value; });
}

void RectTransform::SetPivot(Vector2 value) {
    ChangeRect(ParentRect(), [&] { pivot = value; });
}

void RectTransform::SetSizeDelta(Vector2 value) {
    ChangeRect(ParentRect(), [&] { sizeDelta = value; });
}

Rect RectTransform::ParentRect() const {
    if (const RectTransform* parentRect = Of(Parent())) return parentRect->GetRect();
    return Rect::Zero;
}

Rect RectTransform::RectIn(const Rect& parentRect) const {
    Vector2 parentSize = parentRect.Size();
    // The anchors' span takes its share of the parent and sizeDelta is added to it. In a parent
    // 400 wide, anchors 0 to 1 with sizeDelta -20 give 380, and a pivot of 0.5 puts the left edge
    // at -190.
    Vector2 size = Vector2::Scale(parentSize, anchorMax - anchorMin) + sizeDelta;
    return Rect(-Vector2::Scale(pivot, size), size);
}

Vector2 RectTransform::AnchorReferenceIn(const Rect& parent) const {
    // With split anchors the reference lies between them at the pivot's fraction: anchors 0.25 and
    // 0.75 with pivot 0.5 give 0.5, the parent's middle.
    Vector2 anchorAtPivot = anchorMin + Vector2::Scale(anchorMax - anchorMin, pivot);
    return parent.Min() + Vector2::Scale(parent.Size(), anchorAtPivot);
}

Vector2 RectTransform::AnchoredPosition() const {
    Vector3 local = LocalPosition();
    return Vector2{local.x, local.y} - AnchorReferenceIn(ParentRect());
}

void RectTransform::SetAnchoredPosition(Vector2 value) { SetAnchoredPosition(value, ParentRect()); }

void RectTransform::SetAnchoredPosition(Vector2 value, const Rect& parentRect) {
    Vector2 p = value + AnchorReferenceIn(parentRect);
    Vector3 local = LocalPosition();
    if (p.x != local.x || p.y != local.y) SetLocalPosition({p.x, p.y, local.z});
}

Vector2 RectTransform::OffsetMin() const { return AnchoredPosition() - Vector2::Scale(sizeDelta, pivot); }

// Moves the lower-left corner and leaves OffsetMax where it was. With anchored position 0,
// sizeDelta 100 and pivot 0.5, OffsetMin is -50; setting -30 gives a shift of 20, sizeDelta 80 and
// anchored position 10, so OffsetMax is still 50.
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
    // Inverts the size formula of RectIn: a size of 300 in a parent 400 wide with anchors 0 to 1
    // needs a sizeDelta of -100.
    delta[i] = size - ParentRect().Size()[i] * (anchorMax[i] - anchorMin[i]);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int axis = edge == Edge::Top || edge == Edge::Bottom ? 1 : 0;
    bool fromMax = edge == Edge::Top || edge == Edge::Right;
    float anchor = fromMax ? 1.0f : 0.0f;
    Rect parent = ParentRect();
    Vector3 local = LocalPosition();
    Vector2 anchored = Vector2{local.x, local.y} - AnchorReferenceIn(parent);
    ChangeRect(parent, [&] {
        anchorMin[axis] = anchor;
        anchorMax[axis] = anchor;
        sizeDelta[axis] = size;
    });
    // Only this axis is replaced; the other keeps the value read above. For the right edge with
    // inset 10, size 100 and pivot 0.5 this gives -60, so the element's right side ends 10 inside
    // the parent's.
    anchored[axis] = fromMax ? -inset - size * (1.0f - pivot[axis]) : inset + size * pivot[axis];
    SetAnchoredPosition(anchored, parent);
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
    // Placing converts through the anchors and the pivot, so those fields have to be visited
    // before this one.
    if (v.IsReading()) SetAnchoredPosition(anchored);
}

}  // namespace engine

ENGINE_REGISTER_TYPE(engine::RectTransform, "RectTransform", "Transform")
