#pragma once
// What the billboards share: the camera service, fetched once, and the main camera it shows through.
#include <string>

namespace engine {
class Camera;
}
class ICameraManager;

class CameraFacing {
public:
    // The registry's camera service, or none (logged) when the registry cannot give one.
    static ICameraManager* FindCameraManager(const std::string& caller);
    // The main camera of the service, or none while there is no service, agent or camera.
    static engine::Camera* MainCamera(ICameraManager* cameraManager);
};
