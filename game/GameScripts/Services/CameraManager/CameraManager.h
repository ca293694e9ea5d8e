/*
 * Holds the registered cameras and the scene's camera agent as Refs, without owning them, so
 * MainCamera and GetVirtualCamera can answer null later.
 */
#pragma once
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "game/GameScripts/Cameras/CameraAgent.h"
#include "game/GameScripts/Cameras/VirtualCamera.h"
#include "game/GameScripts/Services/CameraManager/ICameraManager.h"

class CameraManager : public ICameraManager {
public:
    CameraAgent* MainCamera() const override { return mainCamera.Get(); }
    void AddVirtualCamera(VirtualCamera* camera) override;
    void SelectVirtualCamera(VirtualCamera* camera) override;
    void SelectVirtualCamera(VirtualCameraId id) override;
    void Initialize(CameraAgent* camera) override;
    VirtualCamera* GetVirtualCamera(VirtualCameraId id) const override;

private:
    // In registration order, which is the order selection walks them in.
    std::vector<std::pair<VirtualCameraId, engine::Ref<VirtualCamera>>> virtualCameras;
    // Null until Initialize; the selection by pointer throws while it is null, the selection by id
    // never reads it.
    engine::Ref<CameraAgent> mainCamera;
};
