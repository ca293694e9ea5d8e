/*
 * Takes the direction from the main camera to the object each frame and keeps only its pitch as
 * the rotation.
 */
#include "game/GameScripts/Common/LookAwayFromCamera.h"

#include "engine/data/TypeRegistry.h"
#include "engine/math/Math.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "game/GameScripts/Common/CameraFacing.h"

void LookAwayFromCamera::Start() { cameraManager = CameraFacing::FindCameraManager(Name()); }

void LookAwayFromCamera::Update() {
    engine::Camera* camera = CameraFacing::MainCamera(cameraManager);
    if (!camera) return;
    engine::Vector3 fromCamera = GetTransform().Position() - camera->GetTransform().Position();
    // The full rotation is built just to read its x angle.
    float pitch = engine::Quaternion::LookRotation(fromCamera, engine::Vector3::Up).EulerAngles().x;
    // Wraps the angle, so -30 becomes 330, which is the same tilt.
    pitch = engine::Math::Repeat(pitch, 360.0f);
    GetTransform().SetRotation(engine::Quaternion::Euler(pitch, 0, 0));
}

ENGINE_REGISTER_TYPE(LookAwayFromCamera, "LookAwayFromCamera", "Behaviour")
