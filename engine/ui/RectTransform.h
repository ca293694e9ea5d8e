#pragma once
// The transform of a UI element: a rectangle placed by anchors in its parent's rectangle. Anchors are
// fractions of the parent's rectangle; the pivot is the fraction of the own rectangle that sits at the
// anchored position. The rectangle is derived from the parent's rectangle whenever it is read.
//
// The local position (the Transform's) stays the truth for world placement, so moving the element through
// the Transform moves its anchored position too. Changing a rectangle keeps the anchored positions of the
// element and of everything beneath it, as a designer expects when resizing a panel. Re-parenting does the
// same: the element keeps its anchored position in the new parent (or its world pose when that is asked
// to stay), and everything beneath keeps its anchored positions and offsets in the rectangles that follow.
#include <array>
#include <typeinfo>

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class RectTransform final : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform() = default;

    // The transform as a RectTransform, or none. Walks of the UI ask this of every element, so it compares
    // the exact type (the class is final) instead of casting.
    static RectTransform* Of(Transform* t) {
        return t && typeid(*t) == typeid(RectTransform) ? static_cast<RectTransform*>(t) : nullptr;
    }
    static const RectTransform* Of(const Transform* t) {
        return t && typeid(*t) == typeid(RectTransform) ? static_cast<const RectTransform*>(t) : nullptr;
    }

    Vector2 AnchorMin() const { return anchorMin; }
    void SetAnchorMin(Vector2 value);
    Vector2 AnchorMax() const { return anchorMax; }
    void SetAnchorMax(Vector2 value);
    Vector2 Pivot() const { return pivot; }
    void SetPivot(Vector2 value);
    Vector2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vector2 value);

    // The pivot's position relative to the reference point of the anchors.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    void SetAnchoredPosition(Vector2 value, const Rect& parentRect);
    // The lower-left corner relative to the lower-left anchor, and the upper-right to the upper-right one.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 value);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 value);

    // In the element's own space: the pivot is at (0, 0).
    Rect GetRect() const { return RectIn(ParentRect()); }
    // The rectangle this element would have in a parent of that rectangle (for walks down a tree).
    Rect RectIn(const Rect& parentRect) const;
    // Lower left, upper left, upper right, lower right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    // Makes the rectangle that size along the axis without moving the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the element to one edge of its parent, at a distance from it and with a size along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // A world point in the element's own plane coordinates (x and y of the local point).
    Vector2 WorldToLocalPoint(const Vector3& world) const { return Vector2(InverseTransformPoint(world)); }

    // The parent's rectangle, or an empty one at the origin when the parent is no RectTransform.
    Rect ParentRect() const;

    void VisitFields(FieldVisitor& v) override;

protected:
    void ParentChanged(Transform* oldParent, bool worldPositionStays) override;

private:
    // The point of the parent's space that an anchored position of zero puts the pivot on.
    Vector2 AnchorReferenceIn(const Rect& parentRect) const;
    // Runs a change of this rectangle, in a parent of that rectangle, while keeping the anchored positions
    // of the element and, where rectangles change, of everything beneath it.
    template <class F>
    void ChangeRect(const Rect& parentRect, F&& change);
    // The parent's rectangle went from one to the other: the element keeps its anchored position.
    void ParentRectChanged(const Rect& before, const Rect& after);
    // This rectangle went from one to the other: the children keep their anchored positions.
    void OwnRectChanged(const Rect& before, const Rect& after);

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100.0f, 100.0f};
};

}  // namespace engine
