/*
 * Swings two doors between a closed pose read from the doors themselves and an open pose held in
 * its fields, and switches the blocking collider to match. OpenAnimated, OpenNow and CloseNow
 * first call Initialize, so the closed rotations are recorded before a door moves, and then kill
 * the running tween so it cannot turn the doors against the new pose. The collider alone decides
 * what IsOpen reports.
 */
#include "game/GameScripts/Buildings/CityGate.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"

ENGINE_REGISTER_TYPE(CityGate, "CityGate", "Behaviour")

void CityGate::SetParts(engine::Transform* left, engine::Transform* right, engine::Collider* block,
                        const engine::Vector3& leftOpen, const engine::Vector3& rightOpen) {
    leftDoor = left;
    rightDoor = right;
    collider = block;
    leftOpenDoorRotation = leftOpen;
    rightOpenDoorRotation = rightOpen;
}

void CityGate::Awake() { Initialize(); }

void CityGate::OnDestroy() { tween.Kill(); }

// If an opening call comes before Awake, the flag keeps the first reading: a second one would
// record the open doors as closed, and CloseNow would leave them open.
void CityGate::Initialize() {
    if (isInitialized) return;
    isInitialized = true;
    if (leftDoor) leftDoorInitialRotation = leftDoor->LocalRotation();
    if (rightDoor) rightDoorInitialRotation = rightDoor->LocalRotation();
}

void CityGate::OpenAnimated() {
    Initialize();
    tween.Kill();
    engine::Sequence sequence = engine::Tweens::NewSequence();
    if (leftDoor) {
        sequence = sequence.Append(
            engine::Tweens::DoLocalRotate(*leftDoor, leftOpenDoorRotation, OpeningTime).SetEase(engine::Ease::OutBack));
    }
    if (rightDoor) {
        sequence = sequence.Join(
            engine::Tweens::DoLocalRotate(*rightDoor, rightOpenDoorRotation, OpeningTime).SetEase(engine::Ease::OutBack));
    }
    tween = sequence;
    // The way is free, and IsOpen true, from the start of the 0.3 second swing, not from its end.
    if (collider) collider->SetEnabled(false);
}

void CityGate::OpenNow() {
    Initialize();
    tween.Kill();
    if (collider) collider->SetEnabled(false);
    if (leftDoor) leftDoor->SetLocalRotation(engine::Quaternion::Euler(leftOpenDoorRotation.x, leftOpenDoorRotation.y, leftOpenDoorRotation.z));
    if (rightDoor) rightDoor->SetLocalRotation(engine::Quaternion::Euler(rightOpenDoorRotation.x, rightOpenDoorRotation.y, rightOpenDoorRotation.z));
}

void CityGate::CloseNow() {
    Initialize();
    tween.Kill();
    if (collider) collider->SetEnabled(true);
    if (leftDoor) leftDoor->SetLocalRotation(leftDoorInitialRotation);
    if (rightDoor) rightDoor->SetLocalRotation(rightDoorInitialRotation);
}

void CityGate::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "leftDoor", leftDoor);
    engine::Field(v, "rightDoor", rightDoor);
    engine::Field(v, "collider", collider);
    engine::Field(v, "leftOpenDoorRotation", leftOpenDoorRotation);
    engine::Field(v, "rightOpenDoorRotation", rightOpenDoorRotation);
}
