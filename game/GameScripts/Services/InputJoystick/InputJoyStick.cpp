/*
 * Turns the controller's pointer flags into a drag vector, and that vector into an axis no longer
 * than 1. In Update a press stores the centre, a hold measures the target drag from it and a
 * release zeroes the target; the followed drag then moves to the target at once or by a share per
 * frame. GetAxis only reads the followed drag, so asking repeatedly changes nothing.
 */
#include "game/GameScripts/Services/InputJoystick/InputJoyStick.h"

#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "engine/math/Math.h"
#include "engine/time/Time.h"
#include "game/GameScripts/Cameras/CameraAgent.h"
#include "game/GameScripts/Services/CameraManager/ICameraManager.h"
#include "game/GameScripts/Services/InputController/IInputController.h"
#include "game/GameScripts/Utilities/Extensions/MathExtensions.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// Lengths up to this count as zero, so that no direction is made by dividing by next to nothing.
constexpr float Epsilon = 0.00001f;

}  // namespace

void InputJoyStick::Construct(engine::Ref<IInputController> controller, ICameraManager* cameras) {
    inputController = controller;
    cameraManager = cameras;
}

void InputJoyStick::Update() {
    if (!inputController) return;
    engine::Camera* camera = cameraManager && cameraManager->MainCamera() ? cameraManager->MainCamera()->Camera() : nullptr;
    if (!camera) {
        // Before start-up has handed the main camera over there is nothing to place the pointer with.
        if (!warnedNoCamera && inputController->GetPointerDown()) {
            engine::Log::Warning("InputJoyStick '{}': no main camera to place the pointer with; the axis stays as it is.",
                                 GetGameObject().Name());
            warnedNoCamera = true;
        }
        return;
    }
    auto pointer = [&] { return inputController->ScreenToLocalCameraPosition(inputController->PointerPosition(), camZ, camera); };
    if (inputController->GetPointerDown()) {
        // Only the centre changes on a press; the target drag is first measured on the next held
        // frame.
        startCamLocalPosition = pointer();
    } else if (inputController->GetPointerHeld()) {
        Vector3 p = pointer();
        targetDragLocalCamDirection = p - startCamLocalPosition;
        const float length = targetDragLocalCamDirection.Magnitude();
        // With radius 1, the centre at x 0 and the pointer at x 3, the centre moves by 2 to x 2. A
        // pointer going back to x 1.5 then already reads as a drag of -0.5. This frame's target
        // keeps its length of 3, which GetAxis clamps.
        if (!fixedInitialPosition && length > radius) {
            Vector3 direction = length > Epsilon ? targetDragLocalCamDirection / length : Vector3::Zero;
            startCamLocalPosition = startCamLocalPosition + direction * (length - radius);
        }
    } else if (inputController->GetPointerUp()) {
        targetDragLocalCamDirection = Vector3::Zero;
    }
    if (smoothness < 0.0f) {
        dragLocalCamDirection = targetDragLocalCamDirection;
    } else {
        // The factor 50 makes smoothness the share covered per frame at 50 frames a second: 0.02 s
        // * 0.2 * 50 = 0.2. The clamp keeps a long frame from overshooting the target.
        const float t = engine::Math::Clamp01(engine::Time::DeltaTime() * smoothness * 50.0f);
        dragLocalCamDirection = Vector3::Lerp(dragLocalCamDirection, targetDragLocalCamDirection, t);
    }
}

Vector2 InputJoyStick::GetAxis() const {
    const Vector3& d = dragLocalCamDirection;
    Vector2 flat{d.x, d.y};
    const float flatLength = flat.Magnitude();
    Vector2 direction = flatLength > Epsilon ? flat / flatLength : Vector2::Zero;
    // A radius that is not positive would divide by zero: any drag is then a full one.
    const float strength = radius > 0.0f
                               ? engine::Math::Clamp01(MathExtensions::Remap(d.Magnitude(), 0.0f, radius, 0.0f, 1.0f))
                               : (d.Magnitude() > 0.0f ? 1.0f : 0.0f);
    // A drag of (3, 4) with radius 10 has the direction (0.6, 0.8) and the strength 0.5, which
    // gives (0.3, 0.4).
    return direction * strength;
}

void InputJoyStick::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "radius", radius);
    engine::Field(v, "camZ", camZ);
    engine::Field(v, "fixedInitialPosition", fixedInitialPosition);
    engine::Field(v, "smoothness", smoothness);
}

REGISTER_INJECTION(InputJoyStick, void)
ENGINE_REGISTER_TYPE(InputJoyStick, "InputJoyStick", "Behaviour")
