#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RaycastResult.h"
#include "game/GameScripts/Services/InputController/IInputController.h"

namespace engine {
class EventSystem;
}

// Samples the pointer in its Update, once initialised. A pass over a blocker keeps every flag of the last
// unblocked pass and switches the event system off; any other pass switches it on again, so a
// DisableEventSystem from elsewhere holds only until the controller's next pass.
class InputController : public engine::Behaviour, public IInputController {
public:
    bool GetPointerDown() const override { return pointerDown; }
    bool GetPointerDownOnScene() const override { return pointerDownOnScene; }
    bool GetPointerDownOnUI() const override { return pointerDownOnUI; }
    bool GetPointerUp() const override { return pointerUp; }
    bool GetPointerUpOnScene() const override { return pointerUpOnScene; }
    bool GetPointerUpOnUI() const override { return pointerUpOnUI; }
    bool GetPointerHeld() const override { return pointerHeld; }
    bool GetPointerHeldOnScene() const override { return pointerHeldOnScene; }
    bool GetPointerHeldOnUI() const override { return pointerHeldOnUI; }
    bool GetTouchHeld() const override { return touchHeld; }
    bool GetTouchHeldOnScene() const override { return touchHeldOnScene; }
    bool GetTouchHeldOnUI() const override { return touchHeldOnUI; }
    bool GetMouseHeld() const override { return mouseHeld; }
    bool GetMouseHeldOnScene() const override { return mouseHeldOnScene; }
    bool GetMouseHeldOnUI() const override { return mouseHeldOnUI; }
    bool GetSwipe() const override { return swipe; }
    bool GetSwipeOnScene() const override { return swipeOnScene; }
    bool GetSwipeOnUI() const override { return swipeOnUI; }
    bool IsSwipePerformed() const override { return swipePerformed; }

    engine::Vector3 PointerPosition() const override;
    engine::Vector2 PointerNormalizedPosition() const override;
    engine::Vector2 PointerDeltaPosition() const override;
    engine::Vector2 PointerNormalizedDeltaPosition() const override;

    std::vector<engine::Ref<engine::RectTransform>>& Blockers() override { return blockers; }
    void AddBlocker(engine::RectTransform* blocker) override;
    void DisableEventSystem() override;
    void EnableEventSystem(float delay) override;
    void EnableEventSystem() override;
    void RemoveAllBlockers() override { blockers.clear(); }
    engine::Vector3 ScreenToLocalCameraPosition(engine::Vector3 screenPoint, float zDistance,
                                                engine::Camera* camera) const override;
    void SetBlocker(engine::RectTransform* blocker) override;
    void Initialize() override { isInitialized = true; }

    bool IsInitialized() const { return isInitialized; }
    // The event system the designers set, when it is there and switched on.
    bool IsEventSystemOn() const;

    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Routine EnableEventSystemAfter(float delay);
    bool IsOverBlocker();
    bool IsPointerOverUI();
    void Detect();
    void ClearFlags();
    void SetDown(bool overUI);
    void SetUp(bool overUI);

    engine::Ref<engine::EventSystem> eventSystem;
    std::vector<engine::Ref<engine::RectTransform>> blockers;
    float swipeSensitivity = 10.0f;

    bool pointerDown = false, pointerDownOnScene = false, pointerDownOnUI = false;
    bool pointerUp = false, pointerUpOnScene = false, pointerUpOnUI = false;
    bool pointerHeld = false, pointerHeldOnScene = false, pointerHeldOnUI = false;
    bool touchHeld = false, touchHeldOnScene = false, touchHeldOnUI = false;
    bool mouseHeld = false, mouseHeldOnScene = false, mouseHeldOnUI = false;
    bool swipe = false, swipeOnScene = false, swipeOnUI = false;
    bool swipePerformed = false;

    engine::Vector3 lastMousePosition;
    engine::Vector2 mouseDeltaPosition;
    bool isInitialized = false;
    // Reused by every over-UI and blocker test, so that sampling allocates nothing once warmed up.
    std::vector<engine::RaycastResult> uiObjectsRaycastResults;
    bool hitsSampled = false;  // uiObjectsRaycastResults holds this pass's hits
};
