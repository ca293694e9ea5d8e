/*
 * Turns the object toward the main camera's position each frame, using the service fetched in
 * Start. Without a camera the rotation is left alone.
 */
#include "game/GameScripts/Common/LookAtCamera.h"

#include "engine/data/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "game/GameScripts/Common/CameraFacing.h"

void LookAtCamera::Start() { cameraManager = CameraFacing::FindCameraManager(Name()); }

void LookAtCamera::Update() {
    engine::Camera* camera = CameraFacing::MainCamera(cameraManager);
    if (!camera) return;
    // Runs from the object to the camera, so the forward axis points at it.
    engine::Vector3 toCamera = camera->GetTransform().Position() - GetTransform().Position();
    GetTransform().SetRotation(engine::Quaternion::LookRotation(toCamera, engine::Vector3::Up));
}

ENGINE_REGISTER_TYPE(LookAtCamera, "LookAtCamera", "Behaviour")
