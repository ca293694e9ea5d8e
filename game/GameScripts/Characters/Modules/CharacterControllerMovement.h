#pragma once
// Direct movement through the kinematic character controller: moves at a speed in a world direction, turns
// towards it a share of the remaining angle per call, and follows a moving point with hysteresis.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CharacterController.h"
#include "engine/routines/Routine.h"

#include "game/GameScripts/Characters/Core/Character.h"

class CharacterControllerMovement : public engine::Behaviour {
public:
    // The controller's collisions with other bodies are switched off.
    void Initialize();
    // A simple move (gravity and frame time applied by the controller) at worldDirection x speed.
    void Move(const engine::Vector3& worldDirection);
    // A zero simple move, only while the controller is live.
    void Stop();
    // Turns rotationSmoothness of the way towards looking along the direction; a zero direction turns nothing.
    // Called once per move, so the turn converges per frame, whatever the frame time.
    void LookAt(const engine::Vector3& direction);
    void LookAtNow(const engine::Vector3& direction);
    void Teleport(const engine::Vector3& worldPosition);
    // Follows the provider's point on the ground, one step per frame, until the caller stops the routine:
    // it starts moving beyond 3 x minDistance, keeps moving until closer than minDistance, and calls onStop on
    // every frame it is that close. onMove gets the normalised smoothed direction while moving.
    engine::Routine MoveAndAutoStop(std::function<engine::Vector3()> position, float minDistance,
                                    std::function<void(const engine::Vector3&)> onMove, std::function<void()> onStop);

    void SetSpeed(float value) { speed = value; }
    float Speed() const { return speed; }
    float CurrentSpeed() const;
    float Radius() const;
    float RotationSmoothness() const { return rotationSmoothness; }
    void SetRotationSmoothness(float value) { rotationSmoothness = value; }
    void DisableCharacterController();
    void EnableCharacterController();
    engine::CharacterController* Controller() const { return characterController.Get(); }
    void SetController(engine::CharacterController* value) { characterController = value; }
    void SetCharacter(Character* value) { character = value; }

    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::CharacterController& Require(const char* operation) const;

    engine::Ref<Character> character;
    engine::Ref<engine::CharacterController> characterController;
    float speed = 2;
    float rotationSmoothness = 0.2f;
};
