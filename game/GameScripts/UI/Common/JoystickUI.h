#pragma once
// The on-screen joystick's picture: a ring and a knob. A touch that begins on the scene (not on the UI) shows
// them with a pop, or, when always visible, moves them to the finger; while the finger is held the knob
// follows it within radius of the ring's centre (on fixed steps); the release hides them, or puts them back
// and pops. The joystick's input itself is InputJoyStick's; this only draws it.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/GameScripts/Infrastructure/Services/IInjectable.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"

namespace engine {
class RectTransform;
}  // namespace engine

class IInputController;
class IUIFactory;

class JoystickUI : public engine::Behaviour, public IInjectable {
public:
    void Show();
    void Hide();
    void ResetPosition();
    // Ring and knob jump to the touch.
    void SetTouchPosition();
    void PopAnimation();
    void RemoveFirstClickOnScene() { isFirstClickOnScene = false; }
    // The pointer on the UI canvas's plane, in world space; the origin without a UI camera.
    engine::Vector3 GetTouchPosition() const;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    INJECTION_ACCESS
    void Construct(engine::Ref<IUIFactory> factory, engine::Ref<IInputController> controller);

    void TryRegisterFirstClickOnScene();

    engine::Ref<engine::RectTransform> outline;
    engine::Ref<engine::RectTransform> point;
    float radius = 1;
    bool alwaysVisible = false;
    float popupScale = 1.02f;
    float popupDuration = 0.3f;
    engine::Ref<IUIFactory> uiFactory;
    engine::Ref<IInputController> inputController;
    engine::Tween popTween;
    bool isFirstClickOnScene = false;
};
