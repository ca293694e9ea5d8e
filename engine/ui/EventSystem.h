#pragma once
// Turns the frame's touches (or, without touches, the mouse) into pointer events on UI elements. Only the
// current event system (the first enabled one) delivers; a disabled one forgets its pointers.
//
// For each pointer, every frame after input sampling:
// - down goes to the nearest down handler on the hit object or its ancestors (or else the nearest click
//   handler), which becomes the press target; the nearest drag handler becomes the drag target;
// - enter and exit follow the object under the pointer, so the press target hears exit when the pointer
//   leaves its rectangle while pressed, and a finger exits everything when it is lifted;
// - a press that moves the drag threshold (in reference pixels of the pressed canvas) away from where it
//   went down begins a drag; then drag on every move. A drag taken by another object than the press target
//   releases the press target without a click;
// - on release: up to the press target wherever the pointer is, click when released over the press target,
//   end-drag, then (for a finger) exit;
// - when fingers arrive the mouse pointer ends: a press is released without a click (up, end-drag), then it
//   exits.
#include <map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/input/Touch.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

// Ray casts at several screen points of one moment, for a caller that asks about many points while nothing
// changes: the ray casters are listed, put in order and set up once, when the batch is made. Each cast gives
// what EventSystem::RaycastAll gives at that moment.
class RaycastBatch {
public:
    RaycastBatch();
    void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) const;

private:
    struct Caster {
        GraphicRaycaster* raycaster;
        GraphicRaycaster::Setup setup;
    };
    std::vector<Caster> casters;
};

class EventSystem : public Behaviour {
public:
    static EventSystem* Current();

    // Every hit under the screen point through every enabled canvas ray caster, front to back as drawn:
    // canvases shown by a camera of higher depth first (canvases that no camera shows over all of them),
    // then higher sorting orders, then the canvas nearer its camera; within a canvas, the drawing order.
    void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) const;
    void RaycastAll(const PointerEventData& pointer, std::vector<RaycastResult>& results) const {
        RaycastAll(pointer.Position, results);
    }
    // Whether the pointer (a finger id, or the mouse) is over a UI element.
    bool IsPointerOverGameObject(int pointerId = PointerEventData::MousePointerId) const;
    // The pointer's state while the event system follows it, else none.
    const PointerEventData* GetPointer(int pointerId) const;

    float PixelDragThreshold() const { return pixelDragThreshold; }
    void SetPixelDragThreshold(float value) { pixelDragThreshold = value < 0.0f ? 0.0f : value; }

    // Delivers this frame's pointer events; the UI calls it at the start of each frame.
    void Process();

    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(FieldVisitor& v) override;

private:
    PointerEventData& PointerFor(int id, bool& created);
    RaycastResult FirstHit(Vector2 position);
    void ProcessTouch(const Touch& touch);
    void ProcessMouse();
    void Press(PointerEventData& data, GameObject* over);
    void Release(PointerEventData& data, GameObject* over);
    void ProcessDrag(PointerEventData& data);
    void HandleExitAndEnter(PointerEventData& data, GameObject* newEnter);
    float DragThresholdInPixels(const PointerEventData& data) const;

    std::map<int, PointerEventData> pointers;
    std::vector<RaycastResult> scratch;
    float pixelDragThreshold = 10.0f;
    bool forgetPointers = false;
};

}  // namespace engine
