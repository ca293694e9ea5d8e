/*
 * Keeps a list of virtual cameras by id and switches between them purely by priority. Both
 * selection forms walk the list giving every camera but the chosen one the low priority; the
 * pointer form also drops whatever the brain is showing, which is why it needs Initialize first.
 * Cameras are held through Ref, so each use checks for one that is gone.
 */
#include "game/GameScripts/Services/CameraManager/CameraManager.h"

#include "engine/events/Exceptions.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"

void CameraManager::AddVirtualCamera(VirtualCamera* camera) {
    if (!camera) throw engine::ArgumentNullException("camera");
    for (const auto& [id, registered] : virtualCameras) {
        // Entries are never removed, so an id stays taken even after its camera is destroyed.
        if (id == camera->Id()) {
            throw engine::DuplicateKeyException("An item with the same key has already been added. Key: " +
                                                ToString(id));
        }
    }
    virtualCameras.emplace_back(camera->Id(), engine::Ref<VirtualCamera>(camera));
}

void CameraManager::SelectVirtualCamera(VirtualCamera* camera) {
    if (!camera) throw engine::ArgumentNullException("camera");
    CameraAgent* agent = mainCamera.Get();
    if (!agent) {
        throw engine::NullReferenceException("The camera service selects a camera object only after Initialize "
                                             "gave it the main camera.");
    }
    // The brain may show a camera that never registered (the map's or a region's); it must drop as well, or
    // it would keep winning over the new one.
    agent->SetCurrentVirtualCameraPriority(UnselectedPriority);
    for (const auto& [id, registered] : virtualCameras) {
        if (VirtualCamera* other = registered.Get()) other->SetPriority(UnselectedPriority);
    }
    // Raised last on purpose: the chosen camera may itself be registered or be the brain's current
    // one, so the steps above can take it from 8 to 4, and this brings it back to 8. Raised first,
    // it would end at 4 with the rest.
    camera->SetPriority(SelectedPriority);
}

void CameraManager::SelectVirtualCamera(VirtualCameraId selected) {
    for (const auto& [id, registered] : virtualCameras) {
        if (VirtualCamera* camera = registered.Get()) {
            // Works without the main camera and touches registered cameras only. An id that
            // matches none leaves them all at 4.
            camera->SetPriority(id == selected ? SelectedPriority : UnselectedPriority);
        }
    }
}

void CameraManager::Initialize(CameraAgent* camera) { mainCamera = camera; }

VirtualCamera* CameraManager::GetVirtualCamera(VirtualCameraId wanted) const {
    for (const auto& [id, registered] : virtualCameras) {
        if (id == wanted) return registered.Get();
    }
    throw engine::KeyNotFoundException("The given key '" + ToString(wanted) + "' was not present in the dictionary.");
}

REGISTER_INJECTION(CameraManager, void)
