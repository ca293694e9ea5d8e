/*
 * Gives the object the main camera's view direction, writing the rotation only when something has
 * changed. Start fetches the camera service, and Update compares the current camera, parent and
 * local rotation with those remembered from its last write. FacingFor keeps one computed rotation
 * that the instances share.
 */
#include "game/GameScripts/Common/LookAsCamera.h"

#include "engine/data/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "game/GameScripts/Common/CameraFacing.h"

void LookAsCamera::Start() { cameraManager = CameraFacing::FindCameraManager(Name()); }

namespace {

// Exact comparison, so even the smallest turn of the camera leads to a new write.
bool Same(const engine::Vector3& a, const engine::Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool Same(const engine::Quaternion& a, const engine::Quaternion& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

// Every billboard faces the same way: the rotation for the camera's forward is worked out once a change.
engine::Quaternion FacingFor(const engine::Vector3& forward) {
    static engine::Vector3 lastForward;
    // Computed from lastForward so that the cached pair already agrees on the first call; the two
    // must change together.
    static engine::Quaternion lastFacing = engine::Quaternion::LookRotation(lastForward, engine::Vector3::Up);
    if (!Same(forward, lastForward)) {
        lastFacing = engine::Quaternion::LookRotation(forward, engine::Vector3::Up);
        lastForward = forward;
    }
    return lastFacing;
}

}  // namespace

void LookAsCamera::Update() {
    engine::Camera* camera = CameraFacing::MainCamera(cameraManager);
    if (!camera) return;
    const engine::Vector3 forward = camera->GetTransform().Forward();
    engine::Transform& transform = GetTransform();
    const engine::Transform* parent = transform.Parent();
    // A turning parent carries the billboard with it while the local rotation stays the same, so
    // the parent has to be compared too.
    const engine::Quaternion parentRotation = parent ? parent->Rotation() : engine::Quaternion::Identity;
    if (written && Same(forward, writtenForward) && Same(parentRotation, writtenParentRotation) &&
        Same(transform.LocalRotation(), writtenLocalRotation)) {
        return;
    }
    transform.SetRotation(FacingFor(forward));
    written = true;
    writtenForward = forward;
    writtenParentRotation = parentRotation;
    // Read back after the write, because setting the world rotation changes the local one.
    writtenLocalRotation = transform.LocalRotation();
}

ENGINE_REGISTER_TYPE(LookAsCamera, "LookAsCamera", "Behaviour")
