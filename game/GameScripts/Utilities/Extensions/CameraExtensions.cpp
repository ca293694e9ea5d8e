/*
 * Relates a camera's view to world space: where the pointer meets a plane, how large the view is
 * at a depth, and whether a point falls inside it.
 */
#include "game/GameScripts/Utilities/Extensions/CameraExtensions.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"

using engine::Vector3;

bool CameraExtensions::PointerRayAndPlaneIntersection(const engine::Camera& camera, const Vector3& planeNormal,
                                                      const Vector3& planePoint, Vector3& point) {
    // Set first, so a failed call leaves zero rather than an old value.
    point = Vector3::Zero;
    engine::Ray ray = camera.ScreenPointToRay(engine::Input::MousePosition());
    Vector3 normal = planeNormal.Normalized();
    float facing = Vector3::Dot(normal, ray.direction);
    // A ray parallel to the plane would divide by almost 0 below.
    if (engine::Math::Approximately(facing, 0.0f)) return false;
    float distance = Vector3::Dot(planePoint - ray.origin, normal) / facing;
    if (distance <= 0) return false;
    point = ray.GetPoint(distance);
    return true;
}

float CameraExtensions::CameraWidthInWorldSpace(const engine::Camera& camera, float z) {
    float d = std::fabs(z);
    return camera.ViewportToWorldPoint({1, 1, d}).x - camera.ViewportToWorldPoint({0, 0, d}).x;
}

engine::Vector2 CameraExtensions::GetCameraPlane(const engine::Camera& camera, float depth) {
    // Measured along world Z, so the size fits a camera looking along that axis. At distance 5
    // with a 90 degree field of view, the height is 10.
    float distance = std::fabs(camera.GetTransform().Position().z - depth);
    float height = 2.0f * distance * std::tan(camera.FieldOfView() * 0.5f * engine::Math::Deg2Rad);
    return {camera.Aspect() * height, height};
}

bool CameraExtensions::FindIfVisibleInMainCamera(const engine::Camera& camera, const Vector3& point) {
    Vector3 v = camera.WorldToViewportPoint(point);
    // The z test rejects points behind the camera, whose x and y may still lie within 0..1.
    return v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1 && v.z >= 0;
}
