#include "game/GameScripts/Common/LookAsCamera.h"

#include "engine/data/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "game/GameScripts/Common/CameraFacing.h"

void LookAsCamera::Start() { cameraManager = CameraFacing::FindCameraManager(Name()); }

void LookAsCamera::Update() {
    engine::Camera* camera = CameraFacing::MainCamera(cameraManager);
    if (!camera) return;
    GetTransform().SetRotation(engine::Quaternion::LookRotation(camera->GetTransform().Forward(), engine::Vector3::Up));
}

ENGINE_REGISTER_TYPE(LookAsCamera, "LookAsCamera", "Behaviour")
