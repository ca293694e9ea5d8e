/*
 * Moves, turns and places a character through its character controller. Move and Stop go through
 * the controller, while the two look methods turn the transform directly. MoveAndAutoStop moves
 * nothing itself: it is a follow loop that decides each frame whether to go or stand and tells the
 * caller through callbacks. Methods that need the controller fetch it through Require, which names
 * the operation if it is missing.
 */
#include "game/GameScripts/Characters/Modules/CharacterControllerMovement.h"

#include "engine/data/TypeRegistry.h"
#include "game/GameScripts/Characters/Core/RequiredPart.h"
#include "engine/math/Math.h"
#include "engine/math/Quaternion.h"
#include "game/GameScripts/Characters/Core/Character.h"
#include "game/GameScripts/Utilities/Extensions/VectorExtensions.h"

ENGINE_REGISTER_TYPE(CharacterControllerMovement, "CharacterControllerMovement", "Behaviour")

namespace {

// Compared with a squared length, so it stands for a length of 1e-5, the same limit
// MoveAndAutoStop uses before dividing.
constexpr float ZeroDirectionSqr = 1e-10f;
// Per frame, not scaled by frame time: the follower's direction eases towards the target's.
constexpr float DirectionSmoothing = 0.3f;

bool IsZero(const engine::Vector3& direction) { return direction.SqrMagnitude() < ZeroDirectionSqr; }

}  // namespace

engine::CharacterController& CharacterControllerMovement::Require(const char* operation) const {
    return RequiredPart(characterController, *this, "CharacterControllerMovement", operation, "character controller");
}

void CharacterControllerMovement::Initialize() { Require("Initialize").SetDetectCollisions(false); }

// The direction is not normalized, so its length scales the speed: a length of 0.5 moves at half
// speed.
void CharacterControllerMovement::Move(const engine::Vector3& worldDirection) {
    Require("Move").SimpleMove(worldDirection * speed);
}

void CharacterControllerMovement::Stop() {
    engine::CharacterController& controller = Require("Stop");
    // At creation the controller may not be live yet (its own OnEnable follows the character's Awake).
    if (controller.IsActiveAndEnabled()) controller.SimpleMove(engine::Vector3::Zero);
}

// Covers the fraction rotationSmoothness of the remaining turn at each call, without regard to
// frame time. At 0.5, a 90 degree turn has 45 left after one call and 22.5 after two. A zero
// direction gives no heading, so the rotation stays.
void CharacterControllerMovement::LookAt(const engine::Vector3& direction) {
    if (IsZero(direction)) return;
    engine::Transform& transform = GetTransform();
    engine::Quaternion target = engine::Quaternion::LookRotation(direction, engine::Vector3::Up);
    transform.SetRotation(engine::Quaternion::Lerp(transform.Rotation(), target, rotationSmoothness));
}

void CharacterControllerMovement::LookAtNow(const engine::Vector3& direction) {
    if (IsZero(direction)) return;
    GetTransform().SetRotation(engine::Quaternion::LookRotation(direction, engine::Vector3::Up));
}

void CharacterControllerMovement::Teleport(const engine::Vector3& worldPosition) {
    // The controller reads its object's position at each move, so it stays enabled: switching it off would drop
    // its trigger pairs without exits, and areas it is taken out of would go on listing it.
    engine::CharacterController& controller = Require("Teleport");
    controller.GetTransform().SetPosition(worldPosition);
    // Also switches on a controller that DisableCharacterController had turned off.
    controller.SetEnabled(true);
}

// Starts and stops at different distances so that the follower does not flicker at the edge. With
// a minDistance of 1 it starts beyond 3 and stops below 1; in between it keeps its last state,
// which is standing at first. The loop has no end of its own and runs until the object is gone or
// the routine is stopped, so whatever the callbacks capture must live that long.
engine::Routine CharacterControllerMovement::MoveAndAutoStop(std::function<engine::Vector3()> position,
                                                             float minDistance,
                                                             std::function<void(const engine::Vector3&)> onMove,
                                                             std::function<void()> onStop) {
    engine::Ref<CharacterControllerMovement> self(this);
    // Capturing by reference works because the parameters and self live in the coroutine's frame,
    // across its waits. Heights are set to 0, so a target straight above counts as reached.
    auto flatOffset = [&position, &self] {
        return VectorExtensions::SetY(position(), 0) - VectorExtensions::SetY(self->GetTransform().Position(), 0);
    };
    const float threshold = 2 * minDistance;
    engine::Vector3 smoothed = flatOffset();
    bool moving = false;
    for (bool first = true; self; first = false) {
        // The first pass uses the raw offset. After that, a jump from 2 to 4 reads 2.6 on the next
        // frame and 3.02 on the one after, so a sudden move of the target takes effect with a
        // delay.
        if (!first) smoothed += (flatOffset() - smoothed) * DirectionSmoothing;
        float distance = smoothed.Magnitude();
        if (distance > minDistance + threshold) {
            moving = true;
        } else if (distance < minDistance) {
            moving = false;
            // Called on each frame spent within minDistance, not only on arrival, so the callback
            // must bear repetition.
            if (onStop) onStop();
        }
        // Passes a direction of length 1, whatever the distance. An offset too short to divide by
        // gives zero instead.
        if (moving && onMove) onMove(distance > 1e-5f ? smoothed / distance : engine::Vector3::Zero);
        co_await engine::NextFrame{};
    }
}

// The speed the controller reports, not the configured speed that Move multiplies by.
float CharacterControllerMovement::CurrentSpeed() const { return Require("CurrentSpeed").Velocity().Magnitude(); }

float CharacterControllerMovement::Radius() const { return Require("Radius").Radius(); }

void CharacterControllerMovement::DisableCharacterController() { Require("DisableCharacterController").SetEnabled(false); }

void CharacterControllerMovement::EnableCharacterController() { Require("EnableCharacterController").SetEnabled(true); }

void CharacterControllerMovement::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "character", character);
    engine::Field(v, "characterController", characterController);
    engine::Field(v, "speed", speed);
    engine::Field(v, "rotationSmoothness", rotationSmoothness);
}
