#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"
#include "game/GameScripts/Services/PlayerController/IPlayerController.h"

class IInputController;
class IInputJoyStick;

// Steers in its Update while enabled: a hold moves the character along the joystick (the axis's y drives the
// world z) only when the pointer went down on the scene since the last release or Disable, so a press begun on a
// button never moves it; every release stops it.
class PlayerCharacterController : public engine::Behaviour, public IPlayerController {
public:
    bool IsEnabled() const override { return isEnabled; }
    Character* Player() const override;
    void Disable() override;
    void Enable() override { isEnabled = true; }
    void SetPlayerCharacter(Character* value) override;

    // The next hold must begin on the scene again; the character is not stopped.
    void RemoveFirstClickOnScene() { isClickedOnScene = false; }

    void Update() override;

private:
    INJECTION_ACCESS
    void Construct(engine::Ref<IInputJoyStick> joyStick, engine::Ref<IInputController> controller);

    engine::Ref<Character> player;
    bool isEnabled = false;
    engine::Ref<IInputJoyStick> inputJoyStick;
    engine::Ref<IInputController> inputController;
    bool isClickedOnScene = false;
};
