/*
 * Converts between a canvas, the screen and the world through the camera that shows the canvas.
 * ViewingCamera chooses that camera by render mode; the pose, ray and point methods fall back to
 * the pixel-sized screen plane when it is null or inactive. They must share that test, or a canvas
 * would be placed in one space and hit in another.
 */
#include "engine/ui/CanvasCamera.h"

#include <cmath>
#include <limits>

#include "engine/input/Screen.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
// Far enough behind every canvas of the screen plane; small enough to keep single-precision hits exact.
constexpr float RayStartDepth = -10000.0f;

Vector2 ScreenSize() { return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}; }
}  // namespace

Camera* CanvasCamera::ViewingCamera(const Canvas& canvas) {
    switch (canvas.GetRenderMode()) {
        case Canvas::RenderMode::ScreenSpaceOverlay:
            return nullptr;
        case Canvas::RenderMode::ScreenSpaceCamera:
            return canvas.WorldCamera();
        case Canvas::RenderMode::WorldSpace:
            return canvas.WorldCamera() ? canvas.WorldCamera() : Camera::Main();
    }
    return nullptr;
}

float CanvasCamera::DrawDepth(const Canvas& canvas) {
    // A nested canvas takes the depth of its root, whatever camera it names itself.
    Camera* camera = ViewingCamera(const_cast<Canvas&>(canvas).RootCanvas());
    if (!camera || !camera->IsActiveAndEnabled()) return std::numeric_limits<float>::infinity();
    float depth = camera->Depth();
    // NaN is neither above nor below a number, which would break the strict ordering that sorting
    // by depth needs.
    return std::isnan(depth) ? 0.0f : depth;  // orders must compare
}

CanvasCamera::Pose CanvasCamera::ScreenPose(const Canvas& canvas, float screenWidth, float screenHeight,
                                            float scaleFactor) {
    Camera* camera = ViewingCamera(canvas);
    if (!camera || !camera->IsActiveAndEnabled()) {
        return {{screenWidth * 0.5f, screenHeight * 0.5f, 0.0f}, Quaternion::Identity, {scaleFactor, scaleFactor, scaleFactor}};
    }
    const Transform& t = camera->GetTransform();
    float distance = canvas.PlaneDistance();
    // The canvas fills the camera's view at the plane distance: world units per screen pixel from the
    // frustum's height there.
    float viewHeight = 2.0f * distance * std::tan(camera->FieldOfView() * 0.5f * Math::Deg2Rad);
    // At distance 100 and a 60 degree field of view the view is about 115.5 units high; on a
    // screen 1000 pixels high that is 0.1155 units per pixel, and at scale factor 2 a canvas unit
    // spans 0.231.
    float perPixel = viewHeight / screenHeight;
    float s = perPixel * scaleFactor;
    return {t.Position() + t.Forward() * distance, t.Rotation(), {s, s, s}};
}

Ray CanvasCamera::ScreenPointToRay(const Canvas& canvas, Vector2 screenPoint) {
    Camera* camera = ViewingCamera(canvas);
    if (!camera || !camera->IsActiveAndEnabled()) {
        return Ray({screenPoint.x, screenPoint.y, RayStartDepth}, Vector3::Forward);
    }
    Vector2 size = ScreenSize();
    // Pixels become fractions of the screen: x = 270 on a width of 1080 is 0.25.
    return camera->ViewportPointToRay({screenPoint.x / size.x, screenPoint.y / size.y, 0.0f});
}

Vector2 CanvasCamera::WorldToScreenPoint(const Canvas& canvas, const Vector3& world) {
    Camera* camera = ViewingCamera(canvas);
    if (!camera || !camera->IsActiveAndEnabled()) return {world.x, world.y};
    Vector3 viewport = camera->WorldToViewportPoint(world);
    Vector2 size = ScreenSize();
    return {viewport.x * size.x, viewport.y * size.y};
}

}  // namespace engine
