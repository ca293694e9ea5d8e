#pragma once
// Part of a virtual camera: keeps the camera at a distance behind its follow target, along the camera's own
// forward axis, catching up with the target over the damping time.
#include "engine/core/Component.h"

namespace engine {

class PositionComposer : public Component {
public:
    PositionComposer() = default;

    float CameraDistance() const { return cameraDistance; }
    void SetCameraDistance(float value) { cameraDistance = value; }
    // Seconds of unscaled time to cover nearly all (99%) of the way to where the camera should be; 0 follows
    // at once.
    float Damping() const { return damping; }
    void SetDamping(float value) { damping = value < 0 ? 0 : value; }

    void VisitFields(FieldVisitor& v) override;

private:
    float cameraDistance = 10;
    float damping = 0;
};

}  // namespace engine
