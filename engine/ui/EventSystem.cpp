/*
 * Turns touches or the mouse into pointer events on game objects. Process keeps one
 * PointerEventData per finger or mouse, finds the front hit with FirstHit, and passes both through
 * Press, Release, HandleExitAndEnter and ProcessDrag. These call the handlers through
 * ExecuteEvents and keep in that data what must outlast the frame: press target, drag target and
 * hovered chain. RaycastBatch orders the hits across canvases. Handlers run in the midst of these
 * steps and may disable the system, so clearing the pointers waits for the next Process.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasCamera.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {

GameObject* ParentOf(GameObject& o) {
    Transform* p = o.GetTransform().Parent();
    return p ? &p->GetGameObject() : nullptr;
}

bool IsAncestorOrSelf(GameObject* ancestor, GameObject* o) {
    for (; o; o = ParentOf(*o)) {
        if (o == ancestor) return true;
    }
    return false;
}

}  // namespace

EventSystem* EventSystem::Current() {
    auto* ui = World::Get().FindModule<UISystem>();
    return ui ? ui->CurrentEventSystem() : nullptr;
}

// Each ray caster is prepared once here, so one batch can serve several screen points. Those that
// return no setup are left out.
RaycastBatch::RaycastBatch() {
    auto* ui = World::Get().FindModule<UISystem>();
    if (!ui) return;
    for (GraphicRaycaster* raycaster : ui->Raycasters()) {
        if (std::optional<GraphicRaycaster::Setup> setup = raycaster->Prepare()) casters.push_back({raycaster, *setup});
    }
}

void EventSystem::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) const {
    RaycastBatch().RaycastAll(screenPoint, results);
}

void RaycastBatch::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) const {
    results.clear();
    // The ray casters come in the order their canvases are drawn, by camera and sorting order; among
    // canvases equal in both, the one the ray meets first is in front. Each canvas keeps its own order.
    struct Batch {
        float depth;
        int order;
        float distance;
        std::size_t begin, end;
    };
    std::vector<Batch> batches;
    for (const Caster& caster : casters) {
        // The hits of one canvas form the range from begin to the new end of results. Ranges are
        // moved as a whole later, which keeps each canvas's own order.
        std::size_t begin = results.size();
        caster.raycaster->Raycast(caster.setup, screenPoint, results);
        if (results.size() == begin) continue;
        const Canvas& canvas = *caster.setup.canvas;
        batches.push_back({CanvasCamera::DrawDepth(canvas), canvas.SortingOrder(), results[begin].Distance, begin,
                           results.size()});
    }
    auto inFront = [](const Batch& a, const Batch& b) {
        // Greater depth goes first, so canvases without a camera, at infinity, come before those
        // shown by one. With (depth, order) pairs (0, 5), (infinity, 0) and (0, 7) the result is
        // the second, the third, then the first.
        if (a.depth != b.depth) return a.depth > b.depth;
        if (a.order != b.order) return a.order > b.order;
        return a.distance < b.distance;
    };
    if (std::is_sorted(batches.begin(), batches.end(), inFront)) return;
    // A stable sort leaves canvases equal in depth, order and distance in the order of their ray
    // casters.
    std::stable_sort(batches.begin(), batches.end(), inFront);
    std::vector<RaycastResult> sorted;
    sorted.reserve(results.size());
    for (const Batch& b : batches) {
        for (std::size_t i = b.begin; i < b.end; ++i) sorted.push_back(std::move(results[i]));
    }
    results = std::move(sorted);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = pointers.find(pointerId);
    // After OnDisable the map still holds its entries until the next Process; the flag makes them
    // count as gone already.
    return !forgetPointers && it != pointers.end() && it->second.PointerEnter;
}

const PointerEventData* EventSystem::GetPointer(int pointerId) const {
    if (forgetPointers) return nullptr;
    auto it = pointers.find(pointerId);
    return it == pointers.end() ? nullptr : &it->second;
}

PointerEventData& EventSystem::PointerFor(int id, bool& created) {
    auto [it, inserted] = pointers.try_emplace(id);
    created = inserted;
    if (inserted) it->second.PointerId = id;
    return it->second;
}

RaycastResult EventSystem::FirstHit(Vector2 position) {
    RaycastAll(position, scratch);
    return scratch.empty() ? RaycastResult{} : scratch.front();
}

void EventSystem::Process() {
    // Done before the check for being the current system, so old pointers go even when this call
    // handles no input.
    if (forgetPointers) {
        pointers.clear();
        forgetPointers = false;
    }
    if (Current() != this || !IsActiveAndEnabled()) return;
    int count = Input::TouchCount();
    if (count == 0) {
        ProcessMouse();
        return;
    }
    // Touches and the mouse are not followed together: the mouse pointer ends when fingers arrive. A press
    // is released over nothing (up and end-drag, no click), then the pointer exits what it was over.
    if (auto it = pointers.find(PointerEventData::MousePointerId); it != pointers.end()) {
        PointerEventData& mouse = it->second;
        if (mouse.IsPressed) Release(mouse, nullptr);
        HandleExitAndEnter(mouse, nullptr);
        pointers.erase(PointerEventData::MousePointerId);
        if (!IsActiveAndEnabled()) return;
    }
    for (int i = 0; i < count; ++i) {
        ProcessTouch(Input::GetTouch(i));
        // A handler may disable the event system.
        if (!IsActiveAndEnabled()) return;
    }
}

void EventSystem::ProcessTouch(const Touch& touch) {
    bool created = false;
    PointerEventData& data = PointerFor(touch.fingerId, created);
    // A new pointer has no earlier position, so its first delta is zero instead of a jump from the
    // default position.
    data.Delta = created ? Vector2::Zero : touch.position - data.Position;
    data.Position = touch.position;
    data.PointerCurrentRaycast = FirstHit(touch.position);
    GameObject* over = data.PointerCurrentRaycast.Target.Get();

    bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    // A finger first seen in mid-touch, its Began missed, is pressed as if it had just landed. One
    // first seen as it lifts gets no press.
    if (touch.phase == TouchPhase::Began || (created && !released)) {
        data.Delta = Vector2::Zero;
        // Entering comes before pressing, so handlers hear the enter before the down.
        HandleExitAndEnter(data, over);
        Press(data, over);
    }
    if (released) {
        // The order matters: up and click arrive while the pointer still counts as over the
        // object, and the exit follows. The finger's entry is then erased, so a later touch with
        // the same id starts anew.
        Release(data, over);
        HandleExitAndEnter(data, nullptr);
        pointers.erase(touch.fingerId);
        return;
    }
    HandleExitAndEnter(data, over);
    ProcessDrag(data);
}

void EventSystem::ProcessMouse() {
    bool created = false;
    PointerEventData& data = PointerFor(PointerEventData::MousePointerId, created);
    Vector3 mouse = Input::MousePosition();
    Vector2 position{mouse.x, mouse.y};
    data.Delta = created ? Vector2::Zero : position - data.Position;
    data.Position = position;
    data.PointerCurrentRaycast = FirstHit(position);
    GameObject* over = data.PointerCurrentRaycast.Target.Get();

    // The two tests are independent, so a button pressed and let go within one frame gives both a
    // press and a release.
    if (Input::GetMouseButtonDown(0) && !data.IsPressed) Press(data, over);
    // Tests the button's state and not its up event, so a release that was missed still ends the
    // press.
    if (!Input::GetMouseButton(0) && data.IsPressed) Release(data, over);
    HandleExitAndEnter(data, over);
    ProcessDrag(data);
}

void EventSystem::Press(PointerEventData& data, GameObject* over) {
    data.IsPressed = true;
    data.EligibleForClick = true;
    data.Dragging = false;
    // Set before OnInitializePotentialDrag is called below, so that a handler may turn it off and
    // have the drag begin at the first movement.
    data.UseDragThreshold = true;
    data.PressPosition = data.Position;
    data.PointerPressRaycast = data.PointerCurrentRaycast;

    GameObject* press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        over, data, [](IPointerDownHandler& h, PointerEventData& d) { h.OnPointerDown(d); });
    // When no object takes the down, the press target is the one that would take the click.
    // Otherwise an object that handles clicks alone could never match in Release.
    if (!press) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    data.PointerPress = Ref<GameObject>(press);
    data.RawPointerPress = Ref<GameObject>(over);

    // The drag target is chosen once, at the press, and goes on receiving the drag after the
    // pointer has left it.
    GameObject* drag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    data.PointerDrag = Ref<GameObject>(drag);
    if (drag) {
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, data, [](IInitializePotentialDragHandler& h, PointerEventData& d) { h.OnInitializePotentialDrag(d); });
    }
}

void EventSystem::Release(PointerEventData& data, GameObject* over) {
    data.IsPressed = false;
    GameObject* press = data.PointerPress.Get();
    ExecuteEvents::Execute<IPointerUpHandler>(press, data,
                                              [](IPointerUpHandler& h, PointerEventData& d) { h.OnPointerUp(d); });
    // A click needs the click handler now under the pointer to be the press target. Pressing A and
    // letting go over B sends the up to A and no click to either. Likewise, if a child takes the
    // down but does not handle clicks, its clickable parent gets none.
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    if (press && press == clickHandler && data.EligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(
            press, data, [](IPointerClickHandler& h, PointerEventData& d) { h.OnPointerClick(d); });
    }
    // The drag ends after the up and the click, and before the references are reset, since
    // PointerDrag is still needed here.
    if (data.Dragging) {
        ExecuteEvents::Execute<IEndDragHandler>(data.PointerDrag.Get(), data,
                                                [](IEndDragHandler& h, PointerEventData& d) { h.OnEndDrag(d); });
    }
    data.EligibleForClick = false;
    data.PointerPress.Reset();
    data.RawPointerPress.Reset();
    data.PointerDrag.Reset();
    data.Dragging = false;
}

float EventSystem::DragThresholdInPixels(const PointerEventData& data) const {
    float scale = 1.0f;
    // The scale is that of the canvas that was pressed: a threshold of 10 at scale factor 2 means
    // 20 screen pixels. Without a ray caster or canvas it stays in plain pixels.
    if (GraphicRaycaster* raycaster = data.PointerPressRaycast.Module.Get()) {
        if (Canvas* canvas = raycaster->GetCanvas()) scale = canvas->ScaleFactor();
    }
    return pixelDragThreshold * scale;
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    // A pointer that rests sends no drag events, even in the middle of a drag.
    if (!data.IsPressed || !data.IsPointerMoving() || !data.PointerDrag) return;
    if (!data.Dragging) {
        float threshold = DragThresholdInPixels(data);
        // Squares are compared to spare a square root: a move of (6, 8) gives 100, which just
        // reaches a threshold of 10.
        bool far = (data.Position - data.PressPosition).SqrMagnitude() >= threshold * threshold;
        if (!data.UseDragThreshold || far) {
            ExecuteEvents::Execute<IBeginDragHandler>(data.PointerDrag.Get(), data,
                                                      [](IBeginDragHandler& h, PointerEventData& d) { h.OnBeginDrag(d); });
            data.Dragging = true;
        }
    }
    if (!data.Dragging) return;
    // A drag on another object takes the press over: the pressed one gets its up early and loses
    // its click, so dragging a list by one of its buttons does not click the button. With
    // PointerPress reset this happens once per press. An object that is both press and drag target
    // keeps its press and can still be clicked on release.
    if (data.PointerPress && data.PointerPress != data.PointerDrag) {
        ExecuteEvents::Execute<IPointerUpHandler>(data.PointerPress.Get(), data,
                                                  [](IPointerUpHandler& h, PointerEventData& d) { h.OnPointerUp(d); });
        data.EligibleForClick = false;
        data.PointerPress.Reset();
        data.RawPointerPress.Reset();
    }
    ExecuteEvents::Execute<IDragHandler>(data.PointerDrag.Get(), data,
                                         [](IDragHandler& h, PointerEventData& d) { h.OnDrag(d); });
}

// Moves the pointer from the entered object to newEnter, sending events only where the two parent
// chains differ. From A/B/C to A/D it exits C, then B, and enters D; A is their common ancestor
// and hears nothing. A null newEnter exits everything.
void EventSystem::HandleExitAndEnter(PointerEventData& data, GameObject* newEnter) {
    // Loops over a copy of the list, as handlers receive the data and could change Hovered during
    // the loop.
    auto exitAll = [&] {
        // Innermost first, as they were entered outermost first.
        auto hovered = data.Hovered;
        for (auto it = hovered.rbegin(); it != hovered.rend(); ++it) {
            ExecuteEvents::Execute<IPointerExitHandler>(it->Get(), data,
                                                        [](IPointerExitHandler& h, PointerEventData& d) { h.OnPointerExit(d); });
        }
        data.Hovered.clear();
        data.PointerEnter.Reset();
    };
    // With PointerEnter empty there is no old chain to climb, so whatever Hovered still lists is
    // exited and the new chain is entered from its top.
    if (!newEnter || !data.PointerEnter) {
        exitAll();
        if (!newEnter) return;
    }
    if (data.PointerEnter == newEnter) return;

    GameObject* common = nullptr;
    for (GameObject* o = data.PointerEnter.Get(); o; o = ParentOf(*o)) {
        // Climbing from the old object, the first match is the nearest shared ancestor. If
        // newEnter lies beneath the old object, that is the old object itself, and nothing is
        // exited. Without a match, common stays null and both chains are walked to their ends.
        if (IsAncestorOrSelf(o, newEnter)) {
            common = o;
            break;
        }
    }
    for (GameObject* o = data.PointerEnter.Get(); o && o != common; o = ParentOf(*o)) {
        ExecuteEvents::Execute<IPointerExitHandler>(o, data,
                                                    [](IPointerExitHandler& h, PointerEventData& d) { h.OnPointerExit(d); });
        // References that have become empty are dropped along with the exited object.
        std::erase_if(data.Hovered, [o](const Ref<GameObject>& h) { return h.Get() == o || !h; });
    }
    data.PointerEnter = Ref<GameObject>(newEnter);
    // The climb runs from the inside out, so the chain is collected first and then walked
    // backwards to enter parents before children.
    std::vector<GameObject*> entering;
    for (GameObject* o = newEnter; o && o != common; o = ParentOf(*o)) entering.push_back(o);
    for (auto it = entering.rbegin(); it != entering.rend(); ++it) {
        ExecuteEvents::Execute<IPointerEnterHandler>(*it, data,
                                                     [](IPointerEnterHandler& h, PointerEventData& d) { h.OnPointerEnter(d); });
        data.Hovered.emplace_back(*it);
    }
}

// The forgetPointers flag is left as it is: a system turned off and on again before the next
// Process still drops its old pointers then.
void EventSystem::OnEnable() { UISystem::Get().AddEventSystem(*this); }

void EventSystem::OnDisable() {
    // Pointers are forgotten without events: handlers learn nothing while the system is off. A handler may
    // be the one disabling it, in the middle of delivering to a pointer, so they go at the next frame.
    forgetPointers = true;
    if (auto* ui = World::Get().FindModule<UISystem>()) ui->RemoveEventSystem(*this);
}

void EventSystem::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    // The threshold is the one setting visited here; pointers are running state and are left out.
    Field(v, "pixelDragThreshold", pixelDragThreshold);
}

}  // namespace engine

ENGINE_REGISTER_TYPE(engine::EventSystem, "EventSystem", "Behaviour")
