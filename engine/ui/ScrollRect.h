#pragma once
// A scroll view: a content rectangle moved inside a viewport rectangle, by drags and by normalised positions.
// Drags reach it from any element beneath it that has no drag handler of its own (the event system gives the
// drag to the nearest drag handler up from the hit), and from children that pass their drags on by calling
// its drag handlers. The content is clipped to the viewport: the viewport gets a RectMask2D when it has none.
//
// A normalised position is 0 with the content's left (bottom) edge at the viewport's left (bottom) edge and 1
// with its right (top) edge at the viewport's right (top) edge. It is not clamped: content moved past its
// ends by other means (a tween of its anchored position) reads below 0 or above 1.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/events/Event.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"

namespace engine {

class Canvas;
class RectTransform;

class ScrollRect : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    // Clamped keeps the content covering the viewport while dragging (or pinned to it, when smaller);
    // Unrestricted lets it go anywhere.
    enum class MovementType { Unrestricted = 0, Clamped = 2 };

    // Raised with the normalised position whenever the scroll view moves its content.
    Event<Vector2> OnValueChanged;

    RectTransform* Content() const { return content.Get(); }
    void SetContent(RectTransform* value) { content = Ref<RectTransform>(value); }
    // The scroll view's own rectangle when none is set.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* value);
    bool Horizontal() const { return horizontal; }
    void SetHorizontal(bool value) { horizontal = value; }
    bool Vertical() const { return vertical; }
    void SetVertical(bool value) { vertical = value; }
    MovementType GetMovementType() const { return movementType; }
    void SetMovementType(MovementType value) { movementType = value; }

    // 0 without content.
    float HorizontalNormalizedPosition() const { return NormalizedPosition(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(0, value); }
    float VerticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(1, value); }
    Vector2 NormalizedPosition() const { return {NormalizedPosition(0), NormalizedPosition(1)}; }
    void SetNormalizedPosition(Vector2 value);

    bool IsDragging() const { return dragging; }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(FieldVisitor& v) override;

private:
    // The content's bounds in the viewport's space; the viewport's rectangle in its own space.
    Rect ContentBounds() const;
    Rect ViewBounds() const;
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(int axis, float value);
    // Moves the content by a distance in the viewport's space.
    void MoveContent(Vector2 delta);
    // What a clamped content must move by to cover the viewport again.
    Vector2 ClampOffset() const;
    bool CanDrag(const PointerEventData& eventData) const;
    bool PointerInViewport(const PointerEventData& eventData, Vector2& local) const;
    Canvas* FindCanvas() const;
    void EnsureClipping();
    void RaiseValueChanged();

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Clamped;

    bool dragging = false;
    Vector2 pointerStart;
    Vector2 contentStart;
};

template <>
struct EnumTraits<ScrollRect::MovementType> {
    static bool IsValid(std::int64_t v) { return v == 0 || v == 2; }
};

}  // namespace engine
