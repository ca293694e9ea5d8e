/*
 * Draws the joystick from polled pointer state. Update starts a touch with the first press on the
 * scene, notes it in isFirstClickOnScene and ends it at the release, while FixedUpdate moves the
 * knob only as long as that flag is set. With alwaysVisible the parts are moved and put back;
 * without it they are switched on and off where they stand. Both services come through Construct,
 * and Update does nothing until the input controller is there.
 */
#include "game/GameScripts/UI/Common/JoystickUI.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/GameScripts/Services/InputController/IInputController.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"
#include "game/GameScripts/UI/UI.h"
#include "game/GameScripts/Utilities/Extensions/GeometryExtensions.h"

using engine::Vector3;

void JoystickUI::Construct(engine::Ref<IUIFactory> factory, engine::Ref<IInputController> controller) {
    uiFactory = std::move(factory);
    inputController = std::move(controller);
}

void JoystickUI::Start() {
    if (alwaysVisible) Show();
}

void JoystickUI::OnEnable() {
    if (!alwaysVisible) Hide();
}

void JoystickUI::OnDisable() {
    if (alwaysVisible) ResetPosition();
}

void JoystickUI::Show() {
    if (outline) outline->GetGameObject().SetActive(true);
    if (point) point->GetGameObject().SetActive(true);
}

void JoystickUI::Hide() {
    if (outline) outline->GetGameObject().SetActive(false);
    if (point) point->GetGameObject().SetActive(false);
}

void JoystickUI::ResetPosition() {
    if (outline) outline->SetAnchoredPosition({0, 0});
    if (point) point->SetAnchoredPosition({0, 0});
}

void JoystickUI::SetTouchPosition() {
    // Read once, so that ring and knob land on exactly the same point.
    const Vector3 touch = GetTouchPosition();
    if (outline) outline->SetPosition(touch);
    if (point) point->SetPosition(touch);
}

Vector3 JoystickUI::GetTouchPosition() const {
    ::UI* ui = uiFactory ? uiFactory->UI() : nullptr;
    engine::Camera* camera = ui ? ui->UICamera() : nullptr;
    // The canvas is needed as well as the camera, because its plane distance is the depth at which
    // the pointer is projected.
    if (!camera || !inputController || !ui->Canvas()) return Vector3::Zero;
    const Vector3 local =
        inputController->ScreenToLocalCameraPosition(inputController->PointerPosition(), ui->Canvas()->PlaneDistance(), camera);
    // The controller's answer is relative to the camera, so the camera's transform turns it into a
    // world position that SetPosition can take.
    return camera->GetTransform().TransformPoint(local);
}

void JoystickUI::TryRegisterFirstClickOnScene() {
    // Uses inputController without a test, so a caller checks it first, as Update does. Once set,
    // the flag survives further presses until the release clears it.
    if (!isFirstClickOnScene && inputController->GetPointerDownOnScene()) isFirstClickOnScene = true;
}

void JoystickUI::Update() {
    if (!inputController) return;
    TryRegisterFirstClickOnScene();
    // The flag may have been set just above, so the press that starts a touch is handled in the
    // same frame.
    if (isFirstClickOnScene && inputController->GetPointerDownOnScene()) {
        if (alwaysVisible)
            SetTouchPosition();
        else
            Show();
        PopAnimation();
        return;
    }
    if (inputController->GetPointerUp()) {
        if (alwaysVisible) {
            ResetPosition();
            PopAnimation();
        } else {
            Hide();
        }
        // Stops FixedUpdate from moving the knob until another press begins on the scene.
        isFirstClickOnScene = false;
    }
}

void JoystickUI::FixedUpdate() {
    if (!isFirstClickOnScene || !inputController || !inputController->GetPointerHeld() || !outline || !point) return;
    // The ring stays put and the knob is held to its radius: with the ring at x 0, radius 1 and
    // the pointer at x 3, the knob stops at x 1.
    point->SetPosition(GeometryExtensions::ClosestPointOnSphere(outline->Position(), GetTouchPosition(), radius));
}

void JoystickUI::PopAnimation() {
    // An unfinished pop is ended first, so that two sequences never scale the same parts at once.
    popTween.Kill();
    engine::Sequence pop = engine::Tweens::NewSequence();
    // With the defaults the parts grow to 1.02 in the first 0.15 seconds and return to 1 in the
    // next 0.15.
    const float half = popupDuration / 2;
    for (engine::RectTransform* part : {outline.Get(), point.Get()}) {
        if (!part) continue;
        // Inserting at fixed times, rather than appending, makes ring and knob scale together.
        pop.Insert(0, engine::Tweens::DoScale(*part, popupScale, half));
        pop.Insert(half, engine::Tweens::DoScale(*part, 1.0f, half));
    }
    popTween = pop;
}

void JoystickUI::OnDestroy() { popTween.Kill(); }

void JoystickUI::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "outline", outline);
    engine::Field(v, "point", point);
    engine::Field(v, "radius", radius);
    engine::Field(v, "alwaysVisible", alwaysVisible);
    engine::Field(v, "popupScale", popupScale);
    engine::Field(v, "popupDuration", popupDuration);
}

REGISTER_INJECTION(JoystickUI, void)
ENGINE_REGISTER_TYPE(JoystickUI, "JoystickUI", "Behaviour")
