#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/GameScripts/Infrastructure/Services/IService.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

// The one pointer the game is played with (the first touch or, without touches, the left mouse button), sampled
// once per frame into flags, and the switch of the UI event system. Each flag reads as the controller's last
// per-frame pass left it; callbacks of other behaviours in the same frame may see this frame's or the last.
class IInputController : public IService {
public:
    virtual bool GetPointerDown() const = 0;
    virtual bool GetPointerDownOnScene() const = 0;
    virtual bool GetPointerDownOnUI() const = 0;
    virtual bool GetPointerUp() const = 0;
    virtual bool GetPointerUpOnScene() const = 0;
    virtual bool GetPointerUpOnUI() const = 0;
    virtual bool GetPointerHeld() const = 0;
    virtual bool GetPointerHeldOnScene() const = 0;
    virtual bool GetPointerHeldOnUI() const = 0;
    virtual bool GetTouchHeld() const = 0;
    virtual bool GetTouchHeldOnScene() const = 0;
    virtual bool GetTouchHeldOnUI() const = 0;
    virtual bool GetMouseHeld() const = 0;
    virtual bool GetMouseHeldOnScene() const = 0;
    virtual bool GetMouseHeldOnUI() const = 0;
    virtual bool GetSwipe() const = 0;
    virtual bool GetSwipeOnScene() const = 0;
    virtual bool GetSwipeOnUI() const = 0;
    // A swipe was already reported for the current hold.
    virtual bool IsSwipePerformed() const = 0;

    // The first touch's position (z 0), or else the mouse's; screen pixels from the bottom left.
    virtual engine::Vector3 PointerPosition() const = 0;
    virtual engine::Vector2 PointerNormalizedPosition() const = 0;
    // The first touch's movement since the last frame, or else the mouse's between the last two passes.
    virtual engine::Vector2 PointerDeltaPosition() const = 0;
    // x divided by the screen's width; y divided by its height and multiplied by the truncated quotient of
    // height by width (1 on a 1080 x 1920 screen, 2 on a 1080 x 2400 one).
    virtual engine::Vector2 PointerNormalizedDeltaPosition() const = 0;

    // The rectangles over which the pointer is not sampled and the event system is off; callers may change it.
    virtual std::vector<engine::Ref<engine::RectTransform>>& Blockers() = 0;
    virtual void AddBlocker(engine::RectTransform* blocker) = 0;
    virtual void DisableEventSystem() = 0;
    // Switches the event system on after the delay in real-time seconds, when it is off at the call.
    virtual void EnableEventSystem(float delay) = 0;
    virtual void EnableEventSystem() = 0;
    virtual void RemoveAllBlockers() = 0;
    // The screen point's x and y at zDistance in front of the camera, in the camera's own local space.
    virtual engine::Vector3 ScreenToLocalCameraPosition(engine::Vector3 screenPoint, float zDistance,
                                                        engine::Camera* camera) const = 0;
    virtual void SetBlocker(engine::RectTransform* blocker) = 0;
    // The controller samples nothing until this is called; from the next frame on it does.
    virtual void Initialize() = 0;
};
