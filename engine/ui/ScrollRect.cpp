/*
 * Scrolls a content rectangle inside a viewport by pointer drags or by normalised positions.
 * Measuring happens in the viewport's space through ContentBounds and ViewBounds, and movement
 * goes through MoveContent, which turns a viewport distance into a change of the content's
 * anchored position. A drag records its starting points in OnBeginDrag, and OnDrag works from
 * those until OnEndDrag or disabling ends it. Listeners are told after the content has reached its
 * final place.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Exceptions.h"
#include "engine/math/Matrix4x4.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* v = viewport.Get()) return v;
    return RectTransform::Of(&GetTransform());
}

void ScrollRect::SetViewport(RectTransform* value) {
    viewport = Ref<RectTransform>(value);
    // An inactive scroll view gets its mask later, from OnEnable.
    if (IsActiveAndEnabled()) EnsureClipping();
}

Rect ScrollRect::ViewBounds() const {
    RectTransform* view = Viewport();
    return view ? view->GetRect() : Rect::Zero;
}

Rect ScrollRect::ContentBounds() const {
    RectTransform* c = content.Get();
    RectTransform* view = Viewport();
    if (!c || !view) return Rect::Zero;
    Matrix4x4 toView = view->WorldToLocalMatrix() * c->LocalToWorldMatrix();
    // Starting from inverted infinities, the four corners grow an axis-aligned box, so rotated or
    // scaled content is measured by the space it covers in the viewport.
    Vector2 min{Math::Infinity, Math::Infinity};
    Vector2 max{-Math::Infinity, -Math::Infinity};
    for (const Vector3& corner : c->GetLocalCorners()) {
        Vector3 p = toView.MultiplyPoint3x4(corner);
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

float ScrollRect::NormalizedPosition(int axis) const {
    if (!content) return 0.0f;
    Rect bounds = ContentBounds();
    Rect view = ViewBounds();
    // hidden is how much longer the content is than the view, past how far its start lies before
    // the view's start. A view of 0 to 100 over content of -50 to 250 gives 200 and 50, so the
    // position is 0.25.
    float hidden = bounds.Size()[axis] - view.Size()[axis];
    float past = view.Min()[axis] - bounds.Min()[axis];
    // Content that fits has no range to scroll through: it reads as at its start or its end.
    if (hidden < 1e-4f) return past > 1e-4f ? 1.0f : 0.0f;
    return past / hidden;
}

void ScrollRect::SetNormalizedPosition(int axis, float value) {
    if (!content) return;
    Rect bounds = ContentBounds();
    Rect view = ViewBounds();
    float hidden = bounds.Size()[axis] - view.Size()[axis];
    // The inverse of NormalizedPosition: 0.25 with 200 hidden puts the content's start 50 before
    // the view's. The value is not clamped, so values outside 0 to 1 move the content past its
    // ends.
    float wantedMin = view.Min()[axis] - value * hidden;
    Vector2 delta;
    delta[axis] = wantedMin - bounds.Min()[axis];
    if (delta[axis] == 0.0f) return;
    MoveContent(delta);
    RaiseValueChanged();
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    if (!content) return;
    Vector2 before = NormalizedPosition();
    // Each axis is placed without raising, so listeners hear one change with both axes in place.
    for (int axis = 0; axis < 2; ++axis) {
        // Measured again for each axis, so the second one starts from where the first move left
        // the content.
        Rect bounds = ContentBounds();
        Rect view = ViewBounds();
        float hidden = bounds.Size()[axis] - view.Size()[axis];
        Vector2 delta;
        delta[axis] = view.Min()[axis] - value[axis] * hidden - bounds.Min()[axis];
        if (delta[axis] != 0.0f) MoveContent(delta);
    }
    if (NormalizedPosition() != before) RaiseValueChanged();
}

void ScrollRect::MoveContent(Vector2 delta) {
    RectTransform* c = content.Get();
    RectTransform* view = Viewport();
    if (!c || !view) return;
    // The viewport's distance, as seen in the space the content's anchored position lives in.
    Vector3 world = view->TransformVector({delta.x, delta.y, 0.0f});
    Transform* parent = c->Parent();
    Vector3 local = parent ? parent->InverseTransformVector(world) : world;
    c->SetAnchoredPosition(c->AnchoredPosition() + Vector2(local));
}

Vector2 ScrollRect::ClampOffset() const {
    RectTransform* c = content.Get();
    if (!c) return Vector2::Zero;
    Rect bounds = ContentBounds();
    Rect view = ViewBounds();
    Vector2 min = bounds.Min();
    Vector2 max = bounds.Max();
    Vector2 offset;
    for (int axis = 0; axis < 2; ++axis) {
        if (axis == 0 ? !horizontal : !vertical) continue;
        // Content smaller than the view counts as the view's size around its pivot, so it stays put.
        float excess = view.Size()[axis] - bounds.Size()[axis];
        // Widening the box by the missing length pins small content by its pivot. In a view of 0
        // to 100, content of 20 to 80 with pivot 0 counts as 20 to 120, and the offset of -20
        // brings it to 0 to 60. With pivot 1 it counts as -20 to 80 and moves by 20, to 40 to 100.
        if (excess > 0.0f) {
            min[axis] -= excess * c->Pivot()[axis];
            max[axis] += excess * (1.0f - c->Pivot()[axis]);
        }
        if (min[axis] > view.Min()[axis]) {
            offset[axis] = view.Min()[axis] - min[axis];
        } else if (max[axis] < view.Max()[axis]) {
            offset[axis] = view.Max()[axis] - max[axis];
        }
    }
    return offset;
}

bool ScrollRect::CanDrag(const PointerEventData& eventData) const {
    return eventData.Button == PointerEventData::InputButton::Left && IsActiveAndEnabled() && content;
}

Canvas* ScrollRect::FindCanvas() const {
    for (Transform* t = &GetTransform(); t; t = t->Parent()) {
        if (auto* c = t->GetGameObject().GetComponent<Canvas>(); c && c->Enabled()) return c;
    }
    return nullptr;
}

// Finds where the pointer's ray meets the viewport's plane, in the viewport's space. The point may
// lie outside the viewport's rectangle, which lets a drag go on beyond it. The canvas of the
// raycaster that took the press is preferred over the nearest enabled one up the tree.
bool ScrollRect::PointerInViewport(const PointerEventData& eventData, Vector2& local) const {
    RectTransform* view = Viewport();
    Canvas* canvas = nullptr;
    if (GraphicRaycaster* raycaster = eventData.PointerPressRaycast.Module.Get()) canvas = raycaster->GetCanvas();
    if (!canvas) canvas = FindCanvas();
    if (!view || !canvas) return false;
    Ray ray = canvas->ScreenPointToRay(eventData.Position);
    Matrix4x4 toView = view->WorldToLocalMatrix();
    Vector3 origin = toView.MultiplyPoint3x4(ray.origin);
    Vector3 direction = toView.MultiplyVector(ray.direction);
    // A ray parallel to the plane z = 0 has no single crossing, and the division below would be by
    // zero.
    if (direction.z == 0.0f) return false;
    float distance = -origin.z / direction.z;
    local = {origin.x + direction.x * distance, origin.y + direction.y * distance};
    return true;
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    // When this fails, dragging stays as it was and the starting points of the content are not
    // taken.
    if (!CanDrag(eventData) || !PointerInViewport(eventData, pointerStart)) return;
    contentStart = ContentBounds().Min();
    dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging || !CanDrag(eventData)) return;
    Vector2 pointer;
    if (!PointerInViewport(eventData, pointer)) return;
    Vector2 moved = pointer - pointerStart;
    if (!horizontal) moved.x = 0.0f;
    if (!vertical) moved.y = 0.0f;
    Vector2 before = NormalizedPosition();
    // The target is computed from the start of the drag, not from the last event, so clamping does
    // not build up an error. With a start of 0, a pointer moved by -30 and content now at -20, the
    // step is -10.
    MoveContent(contentStart + moved - ContentBounds().Min());
    if (movementType == MovementType::Clamped) {
        // Clamping follows the move within the same event, and the comparison below comes after
        // both, so listeners never see the position before the clamp.
        Vector2 offset = ClampOffset();
        if (offset != Vector2::Zero) MoveContent(offset);
    }
    if (NormalizedPosition() != before) RaiseValueChanged();
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    // Releasing another button leaves the drag running. CanDrag is not asked here, so a drag can
    // still end after the content was unset.
    if (eventData.Button != PointerEventData::InputButton::Left) return;
    dragging = false;
}

void ScrollRect::EnsureClipping() {
    RectTransform* view = Viewport();
    if (!view) return;
    GameObject& object = view->GetGameObject();
    // An existing mask is kept, so calling this on each enable adds at most one.
    if (!object.GetComponent<RectMask2D>()) object.AddComponent<RectMask2D>();
}

void ScrollRect::RaiseValueChanged() {
    Vector2 position = NormalizedPosition();
    CallGuarded("scroll view '" + GetGameObject().Name() + "': value changed", [&] { OnValueChanged.Raise(position); });
}

void ScrollRect::OnEnable() { EnsureClipping(); }

// Without this, drag events after enabling again would continue from outdated starting points.
void ScrollRect::OnDisable() { dragging = false; }

void ScrollRect::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    Field(v, "content", content);
    Field(v, "viewport", viewport);
    Field(v, "horizontal", horizontal);
    Field(v, "vertical", vertical);
    Field(v, "movementType", movementType);
}

}  // namespace engine

ENGINE_REGISTER_TYPE(engine::ScrollRect, "ScrollRect", "Behaviour")
