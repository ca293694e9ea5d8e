#pragma once
// Positions on UI canvases.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

class UIExtensions {
public:
    // The world position as seen by the camera, relative to the canvas's pivot, in canvas units.
    static engine::Vector2 WorldToCanvasPosition(const engine::RectTransform& canvas, const engine::Camera& camera,
                                                 const engine::Vector3& position);
};
