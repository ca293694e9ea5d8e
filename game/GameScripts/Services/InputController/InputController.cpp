/*
 * Turns the engine's raw touch and mouse state into the pointer flags that the joystick and the
 * slider poll. Each Update tests the blockers, clears and detects the flags anew, takes the
 * mouse's movement and derives the swipe last, because that needs both the hold flags and the
 * movement. One list of UI hits, filled at most once per pass, answers the blocker test and the
 * over-UI test. Both tests and the on/off switch share the one event system reference: without it
 * no blocker takes effect and every press counts as one on the scene. Update does nothing before
 * Initialize.
 */
#include "game/GameScripts/Services/InputController/InputController.h"

#include <memory>

#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/GameScripts/Infrastructure/Reporting/RunSummary.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Services/PlayerController/IPlayerController.h"

using engine::Vector2;
using engine::Vector3;

Vector3 InputController::PointerPosition() const {
    if (engine::Input::TouchCount() > 0) {
        Vector2 p = engine::Input::GetTouch(0).position;
        return {p.x, p.y, 0.0f};
    }
    return engine::Input::MousePosition();
}

Vector2 InputController::PointerNormalizedPosition() const {
    Vector3 p = PointerPosition();
    return {p.x / static_cast<float>(engine::Screen::Width()), p.y / static_cast<float>(engine::Screen::Height())};
}

Vector2 InputController::PointerDeltaPosition() const {
    if (engine::Input::TouchCount() > 0) return engine::Input::GetTouch(0).deltaPosition;
    return mouseDeltaPosition;
}

Vector2 InputController::PointerNormalizedDeltaPosition() const {
    Vector2 d = PointerDeltaPosition();
    const int width = engine::Screen::Width();
    const int height = engine::Screen::Height();
    // Both operands are ints, so the quotient is cut to a whole number before it scales y. A move
    // of 192 pixels up on a 1080 x 1920 screen gives 0.1 * 1 = 0.1, and one of 240 pixels on a
    // 1080 x 2400 screen gives 0.1 * 2 = 0.2.
    const int heightsPerWidth = width > 0 ? height / width : 0;
    return {d.x / static_cast<float>(width), d.y / static_cast<float>(height) * static_cast<float>(heightsPerWidth)};
}

// Appends without looking for duplicates; a rectangle added twice only costs a further comparison
// in IsOverBlocker.
void InputController::AddBlocker(engine::RectTransform* blocker) { blockers.emplace_back(blocker); }

void InputController::SetBlocker(engine::RectTransform* blocker) {
    blockers.clear();
    blockers.emplace_back(blocker);
}

bool InputController::IsEventSystemOn() const { return eventSystem && eventSystem->Enabled(); }

void InputController::DisableEventSystem() {
    if (eventSystem && eventSystem->Enabled()) eventSystem->SetEnabled(false);
}

void InputController::EnableEventSystem() {
    if (eventSystem && !eventSystem->Enabled()) eventSystem->SetEnabled(true);
}

void InputController::EnableEventSystem(float delay) {
    if (!eventSystem) {
        engine::Log::Warning("InputController '{}': no event system is set, so there is none to switch on after {} s.",
                             GetGameObject().Name(), delay);
        return;
    }
    if (eventSystem->Enabled()) return;
    StartRoutine(EnableEventSystemAfter(delay), "InputController.EnableEventSystem");
}

// The switch is tested again once the wait is over, since Update may have turned it on meanwhile.
// A DisableEventSystem during the wait does not cancel the routine, which then switches the system
// on when its time comes.
engine::Routine InputController::EnableEventSystemAfter(float delay) {
    co_await engine::WaitForSecondsRealtime{delay};
    EnableEventSystem();
}

// The point's own z is ignored in favour of zDistance. Going through world space and back into the
// camera's local space takes the camera's own motion out of the result, so a drag measured between
// two frames is the pointer's alone. The camera is dereferenced untested, so callers must have
// one.
Vector3 InputController::ScreenToLocalCameraPosition(Vector3 screenPoint, float zDistance, engine::Camera* camera) const {
    Vector3 world = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, zDistance});
    return camera->GetTransform().InverseTransformPoint(world);
}

void InputController::Update() {
    if (!isInitialized) return;
    // Marks the hits of the last pass as stale; without this the first ray cast would answer for
    // all later passes.
    hitsSampled = false;
    // 1. Over a blocker every flag keeps the last unblocked pass's value.
    if (!IsOverBlocker()) {
        // Must come before ClearFlags, as it reads the hold flag of the previous pass. After a
        // swipe the mark therefore survives the pass that sees the release and goes in the next
        // unblocked one.
        if (!pointerHeld) swipePerformed = false;
        ClearFlags();
        Detect();
    }
    // 2. The mouse's own movement, in every pass.
    Vector3 mouse = engine::Input::MousePosition();
    // Taken over blockers too, so that the last position never grows old and the movement does not
    // jump when the pointer leaves a blocker.
    mouseDeltaPosition = {mouse.x - lastMousePosition.x, mouse.y - lastMousePosition.y};
    lastMousePosition = mouse;
    // 3. At most one swipe per hold; exactly the sensitivity is no swipe.
    if (!swipePerformed && pointerHeld && PointerDeltaPosition().SqrMagnitude() > swipeSensitivity * swipeSensitivity) {
        // With a sensitivity of 10, a movement of (6, 8) has the squared length 100 and does not
        // get here, while (7, 8) with 113 does. Scene or UI is decided by where the hold was last
        // sampled, not by where the press began.
        if (pointerHeldOnScene) {
            swipeOnScene = true;
        } else if (pointerHeldOnUI) {
            swipeOnUI = true;
        }
        swipe = true;
        swipePerformed = true;
    }
}

// Leaves swipePerformed alone, since that has to outlast the pass to keep a hold to one swipe.
void InputController::ClearFlags() {
    pointerDown = pointerDownOnScene = pointerDownOnUI = false;
    pointerUp = pointerUpOnScene = pointerUpOnUI = false;
    pointerHeld = pointerHeldOnScene = pointerHeldOnUI = false;
    touchHeld = touchHeldOnScene = touchHeldOnUI = false;
    mouseHeld = mouseHeldOnScene = mouseHeldOnUI = false;
    swipe = swipeOnScene = swipeOnUI = false;
}

// Sets no hold flag: the pass of a press reads as down only, and held follows from a later pass.
void InputController::SetDown(bool overUI) {
    pointerDown = true;
    (overUI ? pointerDownOnUI : pointerDownOnScene) = true;
}

void InputController::SetUp(bool overUI) {
    pointerUp = true;
    (overUI ? pointerUpOnUI : pointerUpOnScene) = true;
}

void InputController::Detect() {
    // The pass's blocker test has just found no blocker under the pointer, and nothing has moved since: a
    // second one would ray-cast the canvases again for the same answer.
    if (engine::Input::TouchCount() > 0) {
        switch (engine::Input::GetTouch(0).phase) {
            case engine::TouchPhase::Began: SetDown(IsPointerOverUI()); break;
            // A finger the system took away is lifted as far as the game goes: the spy must stop.
            case engine::TouchPhase::Ended:
            case engine::TouchPhase::Canceled: SetUp(IsPointerOverUI()); break;
            // Every other phase counts as a hold, whether the finger moves or rests.
            default: {
                bool overUI = IsPointerOverUI();
                touchHeld = pointerHeld = true;
                (overUI ? touchHeldOnUI : touchHeldOnScene) = true;
                (overUI ? pointerHeldOnUI : pointerHeldOnScene) = true;
                break;
            }
        }
        // While there is a touch the mouse buttons are not looked at, so one pass cannot mix flags
        // of both.
        return;
    }
    // The chain yields at most one of down, held and up per pass, with down tested first so that a
    // fresh press is not taken for a hold.
    if (engine::Input::GetMouseButtonDown(0)) {
        SetDown(IsPointerOverUI());
    } else if (engine::Input::GetMouseButton(0)) {
        bool overUI = IsPointerOverUI();
        mouseHeld = pointerHeld = true;
        (overUI ? mouseHeldOnUI : mouseHeldOnScene) = true;
        (overUI ? pointerHeldOnUI : pointerHeldOnScene) = true;
    } else if (engine::Input::GetMouseButtonUp(0)) {
        SetUp(IsPointerOverUI());
    }
}

bool InputController::IsPointerOverUI() {
    // One ray cast per pass serves the blocker test and the over-UI test: the pointer is sampled once a frame.
    if (!hitsSampled) {
        uiObjectsRaycastResults.clear();
        if (eventSystem) {
            Vector3 p = PointerPosition();
            eventSystem->RaycastAll(Vector2{p.x, p.y}, uiObjectsRaycastResults);
        }
        hitsSampled = true;
    }
    return !uiObjectsRaycastResults.empty();
}

// More than a test: it also sets the event system's switch to match its answer. A blocker counts
// wherever it lies among the hits, not just on top, but its own object must be hit; a hit on a
// child alone does not match.
bool InputController::IsOverBlocker() {
    if (!blockers.empty() && eventSystem) {
        // Called to fill the hit list; the answer itself is not needed here.
        IsPointerOverUI();
        for (const engine::RaycastResult& hit : uiObjectsRaycastResults) {
            for (const auto& blocker : blockers) {
                if (blocker && hit.Target.Get() == &blocker->GetGameObject()) {
                    DisableEventSystem();
                    return true;
                }
            }
        }
    }
    EnableEventSystem();
    return false;
}

void InputController::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "eventSystem", eventSystem);
    engine::Field(v, "blockers", blockers);
    engine::Field(v, "swipeSensitivity", swipeSensitivity);
}

REGISTER_RUN_SUMMARY_SECTION("input", []() -> nlohmann::json {
    ServicesLocator* locator = ServicesLocator::Instance();
    // The cast reaches IsInitialized and IsEventSystemOn, which the interface lacks. With no
    // locator or another implementation the whole section is null, whereas a missing player
    // controller only makes controlOn null.
    auto* input = locator ? dynamic_cast<InputController*>(locator->GetService<IInputController>()) : nullptr;
    if (!input) return nullptr;
    IPlayerController* control = locator->GetService<IPlayerController>();
    return {{"initialised", input->IsInitialized()},
            {"eventSystemOn", input->IsEventSystemOn()},
            {"controlOn", control ? nlohmann::json(control->IsEnabled()) : nlohmann::json(nullptr)}};
});

ENGINE_REGISTER_TYPE(InputController, "InputController", "Behaviour")
