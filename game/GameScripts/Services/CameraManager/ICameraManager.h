#pragma once
#include "game/GameScripts/Cameras/VirtualCameraId.h"
#include "game/GameScripts/Infrastructure/Services/IService.h"

class CameraAgent;
class VirtualCamera;

// The one way the game switches cameras: the selected virtual camera gets SelectedPriority and the others
// UnselectedPriority, and the main camera's brain blends to it.
class ICameraManager : public IService {
public:
    static constexpr int SelectedPriority = 8;
    static constexpr int UnselectedPriority = 4;

    // The scene's camera agent; none until Initialize (or once the camera is gone).
    virtual CameraAgent* MainCamera() const = 0;
    // Registers the camera under its id; an id already registered raises the duplicate-key error.
    virtual void AddVirtualCamera(VirtualCamera* camera) = 0;
    // The brain's current camera and every registered one drop, the given one (registered or not) rises.
    // Requires Initialize.
    virtual void SelectVirtualCamera(VirtualCamera* camera) = 0;
    // The registered camera of the id rises, every other registered one drops.
    virtual void SelectVirtualCamera(VirtualCameraId id) = 0;
    virtual void Initialize(CameraAgent* mainCamera) = 0;
    // The registered camera of the id (none once it is destroyed); an id never registered raises the
    // missing-key error.
    virtual VirtualCamera* GetVirtualCamera(VirtualCameraId id) const = 0;
};
