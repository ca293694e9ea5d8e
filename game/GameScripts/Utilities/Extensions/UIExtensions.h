#pragma once
// Positions on UI canvases.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include "engine/tween/Ease.h"

namespace engine {
class Camera;
class RectTransform;
class ScrollRect;
}  // namespace engine

class UIExtensions {
public:
    // The world position as seen by the camera, relative to the canvas's pivot, in canvas units.
    static engine::Vector2 WorldToCanvasPosition(const engine::RectTransform& canvas, const engine::Camera& camera,
                                                 const engine::Vector3& position);

    // Snapping a scroll view so that the target sits where the content's origin sits. The animated forms run
    // on unscaled time under the scroll view as tween id, replacing a running snap; the one-axis forms stop
    // at the content's ends.
    static void SnapVerticallyNow(engine::ScrollRect& view, engine::RectTransform& target);
    static void SnapHorizontallyNow(engine::ScrollRect& view, engine::RectTransform& target);
    static void SnapNow(engine::ScrollRect& view, engine::RectTransform& target);
    static void SnapVerticallyAnimated(engine::ScrollRect& view, engine::RectTransform& target, float duration,
                                       engine::Ease ease);
    static void SnapHorizontallyAnimated(engine::ScrollRect& view, engine::RectTransform& target, float duration,
                                         engine::Ease ease);
    static void SnapAnimated(engine::ScrollRect& view, engine::RectTransform& target, float duration, engine::Ease ease);
};
