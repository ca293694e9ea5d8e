/*
 * Converts points between world, viewport and screen space for a perspective camera, and builds
 * its matrices, rays and frustum planes. Projecting goes through a Projection snapshot, while the
 * way back reads the transform and lens directly and inverts the same formula. Unset values are
 * stored as 0: the pixel size then comes from the screen, and the aspect from the pixel size.
 * Enabling adds the camera to the RenderSystem and disabling removes it.
 */
#include "engine/render/Camera.h"

#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"
#include "engine/input/Screen.h"
#include "engine/render/RenderSystem.h"

ENGINE_REGISTER_TYPE(engine::Camera, "Camera", "Behaviour")

namespace engine {

Camera* Camera::Main() {
    auto* system = World::Get().FindModule<RenderSystem>();
    return system ? system->MainCamera() : nullptr;
}

// At 0 degrees the half-angle tangent would be 0 and projecting would divide by it; towards 180 it
// grows without bound.
void Camera::SetFieldOfView(float degrees) { fieldOfView = Math::Clamp(degrees, 1e-5f, 179.0f); }

float Camera::Aspect() const {
    return aspect > 0 ? aspect : static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight());
}

// Zero, negative and NaN values all become 0, which returns to the automatic aspect.
void Camera::SetAspect(float value) { aspect = value > 0 ? value : 0; }

void Camera::SetNearClipPlane(float value) { nearClipPlane = Math::Max(value, 1e-5f); }

void Camera::SetFarClipPlane(float value) { farClipPlane = value; }

// At least 1 even if the screen reports no size, since Aspect and ScreenToViewportPoint divide by
// these sizes.
int Camera::PixelWidth() const { return pixelWidth > 0 ? pixelWidth : Math::Max(1, Screen::Width()); }

int Camera::PixelHeight() const { return pixelHeight > 0 ? pixelHeight : Math::Max(1, Screen::Height()); }

void Camera::SetPixelSize(int width, int height) {
    // Raised to 1 rather than 0, because 0 would mean following the screen.
    pixelWidth = width < 1 ? 1 : width;
    pixelHeight = height < 1 ? 1 : height;
}

// Half the view's height at distance 1: about 0.577 for 60 degrees.
float Camera::TanHalfFov() const { return Math::Tan(fieldOfView * 0.5f * Math::Deg2Rad); }

Camera::Projection Camera::CurrentProjection() const {
    const Transform& t = GetTransform();
    Projection p;
    p.position = t.Position();
    // Turns world offsets into the camera's own axes. The object's scale is left out, so it does
    // not affect the projection.
    p.inverseRotation = Quaternion::Inverse(t.Rotation());
    p.tanY = TanHalfFov();
    p.tanX = p.tanY * Aspect();
    p.width = static_cast<float>(PixelWidth());
    p.height = static_cast<float>(PixelHeight());
    return p;
}

Vector3 Camera::Projection::WorldToViewportPoint(const Vector3& world) const {
    Vector3 local = inverseRotation * (world - position);
    // A point on the camera plane has no projection; it maps to the centre rather than dividing by zero.
    if (local.z == 0) return {0.5f, 0.5f, 0};
    // The view's half width at depth z is z * tanX. With both tangents 1, local (1, 0, 2) gives
    // (0.75, 0.5, 2). A point behind the camera comes out mirrored, with negative z, so callers
    // must check z before using x and y.
    return {0.5f + 0.5f * local.x / (local.z * tanX), 0.5f + 0.5f * local.y / (local.z * tanY), local.z};
}

Vector3 Camera::Projection::WorldToScreenPoint(const Vector3& world) const {
    const Vector3 viewport = WorldToViewportPoint(world);
    return {viewport.x * width, viewport.y * height, viewport.z};
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    return CurrentProjection().WorldToViewportPoint(world);
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const Transform& t = GetTransform();
    float ty = TanHalfFov();
    float tx = ty * Aspect();
    float z = viewport.z;
    // Inverse of the projection: with both tangents 1, viewport (0.75, 0.5, 2) gives local (1, 0,
    // 2). At z = 0 every viewport point lands on the camera position.
    Vector3 local{(2 * viewport.x - 1) * z * tx, (2 * viewport.y - 1) * z * ty, z};
    return t.Position() + t.Rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    return {screen.x / static_cast<float>(PixelWidth()), screen.y / static_cast<float>(PixelHeight()), screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    return {viewport.x * static_cast<float>(PixelWidth()), viewport.y * static_cast<float>(PixelHeight()), viewport.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const { return CurrentProjection().WorldToScreenPoint(world); }

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    // The near distance is kept above zero; at zero this point would be the camera position and
    // the direction would have no length.
    Vector3 onNear = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    return Ray(onNear, onNear - GetTransform().Position());
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

Matrix4x4 Camera::WorldToCameraMatrix() const {
    const Transform& t = GetTransform();
    // The flip is leftmost, so it applies after the move into camera space: a point 5 ahead gets z
    // = -5. Unit scale keeps the object's scale out of the view.
    return Matrix4x4::Scale({1, 1, -1}) * Matrix4x4::TRS(t.Position(), t.Rotation(), Vector3::One).Inverse();
}

Matrix4x4 Camera::ProjectionMatrix() const {
    return Matrix4x4::Perspective(fieldOfView, Aspect(), nearClipPlane, farClipPlane);
}

std::array<Plane, 6> Camera::FrustumPlanes() const {
    const Transform& t = GetTransform();
    Quaternion r = t.Rotation();
    Vector3 p = t.Position();
    Vector3 forward = r * Vector3::Forward;
    // With tx = 1 the left edge runs along (-1, 0, 1), and the left normal (1, 0, 1) is
    // perpendicular to it.
    float ty = TanHalfFov();
    float tx = ty * Aspect();
    // A side plane holds the camera position and one frustum edge; its inward normal leans forward.
    return {Plane(r * Vector3(1, 0, tx), p),
            Plane(r * Vector3(-1, 0, tx), p),
            Plane(r * Vector3(0, 1, ty), p),
            Plane(r * Vector3(0, -1, ty), p),
            Plane(forward, p + forward * nearClipPlane),
            Plane(-forward, p + forward * farClipPlane)};
}

bool Camera::TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& bounds) {
    for (const Plane& plane : planes) {
        const Vector3& n = plane.normal;
        // How far the box extends from its centre along the normal. Extents of 1 and normal (0.6,
        // 0, 0.8) give 1.4, so a centre at distance -1 still passes and one at -1.5 is rejected.
        float reach = Math::Abs(n.x) * bounds.extents.x + Math::Abs(n.y) * bounds.extents.y +
                      Math::Abs(n.z) * bounds.extents.z;
        if (plane.GetDistanceToPoint(bounds.center) + reach < 0) return false;
    }
    return true;
}

void Camera::OnEnable() { RenderSystem::Get().Add(*this); }

void Camera::OnDisable() {
    // Looked up with a null check, so disabling does nothing when the world has no RenderSystem.
    if (auto* system = World::Get().FindModule<RenderSystem>()) system->Remove(*this);
}

void Camera::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    Field(v, "fieldOfView", fieldOfView);
    Field(v, "aspect", aspect);
    Field(v, "nearClipPlane", nearClipPlane);
    Field(v, "farClipPlane", farClipPlane);
    Field(v, "pixelWidth", pixelWidth);
    Field(v, "pixelHeight", pixelHeight);
    Field(v, "depth", depth);
    Field(v, "depthTextureMode", depthTextureMode);
    // Reading writes the members directly, so the setters run afterwards to apply their limits; a
    // field of view of 0 becomes 1e-5.
    if (v.IsReading()) {
        SetFieldOfView(fieldOfView);
        SetAspect(aspect);
        SetNearClipPlane(nearClipPlane);
        // Each axis not given (or not positive) follows the screen.
        pixelWidth = Math::Max(0, pixelWidth);
        pixelHeight = Math::Max(0, pixelHeight);
    }
}

}  // namespace engine
