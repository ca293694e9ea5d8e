#pragma once
// Where a canvas meets the camera that shows it. A ScreenSpaceCamera canvas uses its world camera; a
// world-space canvas its world camera or else the main camera. Without a camera (and for overlay canvases)
// the canvas is seen as by a camera looking along +z at the screen, whose pixels are world units.
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;
class Canvas;

class CanvasCamera {
public:
    struct Pose {
        Vector3 position;
        Quaternion rotation = Quaternion::Identity;
        Vector3 scale = Vector3::One;
    };

    // The camera through which the canvas is seen, or none.
    static Camera* ViewingCamera(const Canvas& canvas);
    // Where the canvas is drawn among the cameras: the depth of the camera that shows its root canvas, or
    // above every camera (infinity) when none does (overlay canvases, canvases whose camera is missing).
    static float DrawDepth(const Canvas& canvas);
    // The world pose of a screen-space root canvas on a screen of that size, at that scale factor.
    static Pose ScreenPose(const Canvas& canvas, float screenWidth, float screenHeight, float scaleFactor);
    static Ray ScreenPointToRay(const Canvas& canvas, Vector2 screenPoint);
    static Vector2 WorldToScreenPoint(const Canvas& canvas, const Vector3& world);
};

}  // namespace engine
