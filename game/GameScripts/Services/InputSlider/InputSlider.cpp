/*
 * Turns the pointer's movement between held frames into an axis that eases towards it. A press
 * stores the starting point, each held frame steps the axis and moves that point on, and a release
 * zeroes both.
 */
#include "game/GameScripts/Services/InputSlider/InputSlider.h"

#include "engine/data/TypeRegistry.h"
#include "engine/math/Math.h"
#include "game/GameScripts/Cameras/CameraAgent.h"
#include "game/GameScripts/Services/CameraManager/ICameraManager.h"
#include "game/GameScripts/Services/InputController/IInputController.h"

using engine::Vector3;

void InputSlider::Construct(engine::Ref<IInputController> controller, ICameraManager* cameras) {
    inputController = controller;
    cameraManager = cameras;
}

void InputSlider::Update() {
    if (!inputController) return;
    engine::Camera* camera = cameraManager && cameraManager->MainCamera() ? cameraManager->MainCamera()->Camera() : nullptr;
    if (!camera) return;
    auto pointer = [&] { return inputController->ScreenToLocalCameraPosition(inputController->PointerPosition(), camZ, camera); };
    // Without this the first held frame would measure from the zero left by the last release, and
    // the axis would jump.
    if (inputController->GetPointerDown()) lastPosition = pointer();
    if (inputController->GetPointerHeld()) {
        Vector3 p = pointer();
        // With speed 3 and smoothness 0.25, a steady movement of 0.4 per frame aims at 1.2: the
        // axis goes from 0 to 0.3, then to 0.525.
        axis = Vector3::Lerp(axis, (p - lastPosition) * speed, engine::Math::Clamp01(smoothness));
        lastPosition = p;
    } else if (inputController->GetPointerUp()) {
        axis = Vector3::Zero;
        lastPosition = Vector3::Zero;
    }
}

void InputSlider::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "speed", speed);
    engine::Field(v, "smoothness", smoothness);
    engine::Field(v, "camZ", camZ);
}

REGISTER_INJECTION(InputSlider, void)
ENGINE_REGISTER_TYPE(InputSlider, "InputSlider", "Behaviour")
