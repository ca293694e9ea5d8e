#pragma once
// Projections between the screen, the camera's view and the world.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
}

class CameraExtensions {
public:
    // Where the ray through the mouse pointer meets the plane; false and the zero vector when the ray runs
    // parallel to it or meets it behind the camera.
    static bool PointerRayAndPlaneIntersection(const engine::Camera& camera, const engine::Vector3& planeNormal,
                                               const engine::Vector3& planePoint, engine::Vector3& point);
    // The world width of the view at the distance abs(z).
    static float CameraWidthInWorldSpace(const engine::Camera& camera, float z);
    // The width and height of the view at the world depth.
    static engine::Vector2 GetCameraPlane(const engine::Camera& camera, float depth);
    // In the viewport (edges included) and not behind the camera.
    static bool FindIfVisibleInMainCamera(const engine::Camera& camera, const engine::Vector3& point);
};
