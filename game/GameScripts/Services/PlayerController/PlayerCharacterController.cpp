/*
 * Turns the joystick axis into movement of one character, frame by frame. Update sets
 * isClickedOnScene when the pointer goes down on the scene, and while that flag and the hold last
 * it passes the axis to the character. The release stops the character and clears the flag, and
 * Disable does the same from outside. At the end a run summary section reaches the service through
 * the locator and describes its character.
 */
#include "game/GameScripts/Services/PlayerController/PlayerCharacterController.h"

#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "game/GameScripts/Characters/Core/Character.h"
#include "game/GameScripts/Infrastructure/Reporting/RunSummary.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Services/InputController/IInputController.h"
#include "game/GameScripts/Services/InputJoystick/IInputJoyStick.h"

void PlayerCharacterController::Construct(engine::Ref<IInputJoyStick> joyStick, engine::Ref<IInputController> controller) {
    inputJoyStick = joyStick;
    inputController = controller;
}

Character* PlayerCharacterController::Player() const { return player.Get(); }

void PlayerCharacterController::SetPlayerCharacter(Character* value) { player = value; }

void PlayerCharacterController::Disable() {
    isEnabled = false;
    // Stopped here because Update returns at once while disabled and would not reach its own
    // TryStop on the release.
    if (Character* character = player.Get()) character->TryStop();
    isClickedOnScene = false;
}

void PlayerCharacterController::Update() {
    // Nothing is polled while disabled, so a press made in that time is not remembered, and its
    // hold moves nothing after Enable.
    if (!isEnabled || !inputController || !inputJoyStick) return;
    // The press is remembered because the later frames of a hold ask only whether the pointer is
    // held, not where it went down.
    if (!isClickedOnScene && inputController->GetPointerDownOnScene()) isClickedOnScene = true;
    // Until a character is handed over there is nothing to steer: the hold is followed all the same, so that a
    // character handed over mid-hold starts moving.
    Character* character = player.Get();
    if (isClickedOnScene && inputController->GetPointerHeld()) {
        engine::Vector2 axis = inputJoyStick->GetAxis();
        // The joystick's plane is laid on the ground: an axis of (0.5, -1) is passed on as (0.5,
        // 0, -1).
        if (character) character->Move({axis.x, 0.0f, axis.y});
    } else if (inputController->GetPointerUp()) {
        if (character) character->TryStop();
        isClickedOnScene = false;
    }
}

REGISTER_INJECTION(PlayerCharacterController, void)
ENGINE_REGISTER_TYPE(PlayerCharacterController, "PlayerCharacterController", "Behaviour")

// The steered character, or null while none is handed over.
REGISTER_RUN_SUMMARY_SECTION("spy", []() -> nlohmann::json {
    ServicesLocator* locator = ServicesLocator::Instance();
    IPlayerController* control = locator ? locator->GetService<IPlayerController>() : nullptr;
    Character* spy = control ? control->Player() : nullptr;
    // A missing locator, service or character all end here, and the section is then a JSON null
    // instead of an object.
    if (!spy) return nullptr;
    const engine::Transform& transform = spy->GetTransform();
    engine::Vector3 position = transform.Position();
    return {{"position", {position.x, position.y, position.z}},
            {"yaw", transform.EulerAngles().y},
            {"state", ToString(spy->CurrentState())},
            {"movementMode", ToString(spy->CurrentMovementType())}};
});
