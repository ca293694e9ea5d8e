#pragma once
// A billboard that faces the same way as the main camera, upright. Frames without a main camera are skipped.
#include "engine/core/Behaviour.h"

class ICameraManager;

class LookAsCamera : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;

private:
    // Without a camera service (none registered) every frame is skipped.
    ICameraManager* cameraManager = nullptr;
};
