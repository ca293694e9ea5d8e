#pragma once
// A billboard that faces the same way as the main camera, upright. Frames without a main camera are skipped.
#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

class ICameraManager;

class LookAsCamera : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;

private:
    // Without a camera service (none registered) every frame is skipped.
    ICameraManager* cameraManager = nullptr;
    // What the last rotation was written from: the facing is a function of the camera's forward and the
    // parent's rotation, so while neither changed (nor anyone else turned the billboard) it still stands.
    bool written = false;
    engine::Vector3 writtenForward;
    engine::Quaternion writtenParentRotation;
    engine::Quaternion writtenLocalRotation;
};
