#pragma once
// The state of one pointer (a finger, or the mouse) as the event system follows it from press to release,
// handed to every pointer handler it calls.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class PointerEventData {
public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };
    // The mouse's pointer id; fingers use their finger ids.
    static constexpr int MousePointerId = -1;

    int PointerId = MousePointerId;
    InputButton Button = InputButton::Left;
    Vector2 Position;
    // Movement since the last frame.
    Vector2 Delta;
    Vector2 PressPosition;

    RaycastResult PointerCurrentRaycast;
    RaycastResult PointerPressRaycast;

    // The object the pointer is over, and every object between it and where it entered from.
    Ref<GameObject> PointerEnter;
    std::vector<Ref<GameObject>> Hovered;
    // The handler of the press, and the object that was hit when it went down.
    Ref<GameObject> PointerPress;
    Ref<GameObject> RawPointerPress;
    // The drag handler found at the press, and whether it is dragging.
    Ref<GameObject> PointerDrag;
    bool Dragging = false;
    bool UseDragThreshold = true;
    // A release over the press handler clicks it; a drag that takes the pointer from it does not.
    bool EligibleForClick = false;
    bool IsPressed = false;

    bool IsPointerMoving() const { return Delta.SqrMagnitude() > 0.0f; }
};

}  // namespace engine
