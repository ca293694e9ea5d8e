#pragma once
// Spins its object about an axis. The angle comes from the scaled clock, not from summed frame steps, so it
// stands still while the time scale is 0 and does not depend on the frame rate.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

class Rotator : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;

    void SetAxis(const engine::Vector3& value) { axis = value; }
    void SetSpeed(float degreesPerSecond) { speed = degreesPerSecond; }
    engine::Vector3 InitialRotation() const { return initialRotation; }

private:
    engine::Vector3 axis{0, 0, 1};
    float speed = 10;
    engine::Vector3 initialRotation;
};
