#pragma once
// Tilts its object by the pitch of the view from the main camera to it, with no yaw or roll. Frames without a
// main camera are skipped.
#include "engine/core/Behaviour.h"

class ICameraManager;

class LookAwayFromCamera : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;

private:
    // Without a camera service (none registered) every frame is skipped.
    ICameraManager* cameraManager = nullptr;
};
