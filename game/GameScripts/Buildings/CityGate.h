#pragma once
// A two-door gate inside a region: its collider blocks the lane (a navigation gate) until it opens. Its state is
// rebuilt at every start from the saved missions.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Sequence.h"

class CityGate : public engine::Behaviour {
public:
    static constexpr float OpeningTime = 0.3f;

    bool IsOpen() const { return collider ? !collider->Enabled() : false; }
    engine::Transform* LeftDoor() const { return leftDoor.Get(); }
    engine::Transform* RightDoor() const { return rightDoor.Get(); }
    void SetParts(engine::Transform* left, engine::Transform* right, engine::Collider* block,
                  const engine::Vector3& leftOpen, const engine::Vector3& rightOpen);

    // Takes the doors' closed rotations, once.
    void Initialize();
    void OpenAnimated();
    void OpenNow();
    void CloseNow();

    void Awake() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Ref<engine::Transform> leftDoor;
    engine::Ref<engine::Transform> rightDoor;
    engine::Ref<engine::Collider> collider;
    engine::Vector3 leftOpenDoorRotation;
    engine::Vector3 rightOpenDoorRotation;
    engine::Quaternion leftDoorInitialRotation;
    engine::Quaternion rightDoorInitialRotation;
    bool isInitialized = false;
    engine::Sequence tween;
};
