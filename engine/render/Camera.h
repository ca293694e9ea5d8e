#pragma once
// A perspective camera at its object's pose, looking along the object's forward axis. Viewport coordinates run
// from (0, 0) at the bottom left to (1, 1) at the top right, screen coordinates in pixels the same way; the z
// of a viewport or screen point is the distance in front of the camera along its forward axis.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Plane.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera : public Behaviour {
public:
    // Flags: which extra textures the camera renders for its effects.
    enum class DepthTextureMode { None = 0, Depth = 1, DepthNormals = 2, MotionVectors = 4 };

    Camera() = default;

    // The first enabled camera on an active object tagged "MainCamera", or none.
    static Camera* Main();

    // Vertical, in degrees; kept within (0, 180).
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees);
    // Width over height; follows the pixel size until set, and again after ResetAspect.
    float Aspect() const;
    void SetAspect(float value);
    void ResetAspect() { aspect = 0; }
    float NearClipPlane() const { return nearClipPlane; }
    void SetNearClipPlane(float value);
    float FarClipPlane() const { return farClipPlane; }
    void SetFarClipPlane(float value);
    // The screen's size in pixels, unless a size of its own was set (a camera drawing into a picture).
    int PixelWidth() const;
    int PixelHeight() const;
    // Sizes below one pixel are taken as one.
    void SetPixelSize(int width, int height);
    // Follows the screen again.
    void ResetPixelSize() { pixelWidth = pixelHeight = 0; }
    // Cameras draw in order of depth: a camera of higher depth draws over one of lower depth (a UI camera
    // over the world camera), and what it draws is in front for pointers too.
    float Depth() const { return depth; }
    void SetDepth(float value) { depth = value; }
    DepthTextureMode GetDepthTextureMode() const { return depthTextureMode; }
    void SetDepthTextureMode(DepthTextureMode mode) { depthTextureMode = mode; }

    // The camera's pose, lens and pixel size as they are at the call, for projecting many points in a row: each
    // point as WorldToViewportPoint and WorldToScreenPoint give it, without reading them again for each point.
    class Projection {
    public:
        Vector3 WorldToViewportPoint(const Vector3& world) const;
        Vector3 WorldToScreenPoint(const Vector3& world) const;

    private:
        friend class Camera;
        Vector3 position;
        Quaternion inverseRotation;
        float tanX = 1, tanY = 1;
        float width = 1, height = 1;
    };
    Projection CurrentProjection() const;

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // From the point on the near plane, away from the camera; z of the point is ignored.
    Ray ViewportPointToRay(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;

    // For a renderer that draws through OpenGL (see Matrix4x4): the view flips z as OpenGL expects.
    Matrix4x4 WorldToCameraMatrix() const;
    Matrix4x4 ProjectionMatrix() const;

    // Left, right, bottom, top, near, far; each normal points into the frustum.
    std::array<Plane, 6> FrustumPlanes() const;
    // Whether the box is at least partly inside every plane (boxes near a corner may pass when just outside).
    static bool TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& bounds);
    bool IsVisible(const Bounds& bounds) const { return TestPlanesAABB(FrustumPlanes(), bounds); }

    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(FieldVisitor& v) override;

private:
    float TanHalfFov() const;

    float fieldOfView = 60;
    float aspect = 0;  // 0: from the pixel size
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    // 0: the screen's size; documents may give a size of its own.
    int pixelWidth = 0;
    int pixelHeight = 0;
    float depth = 0;
    DepthTextureMode depthTextureMode = DepthTextureMode::None;
};

template <>
struct EnumTraits<Camera::DepthTextureMode> : EnumRange<0, 7> {};

}  // namespace engine
