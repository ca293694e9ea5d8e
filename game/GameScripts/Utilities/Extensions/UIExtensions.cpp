#include "game/GameScripts/Utilities/Extensions/UIExtensions.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

engine::Vector2 UIExtensions::WorldToCanvasPosition(const engine::RectTransform& canvas, const engine::Camera& camera,
                                                    const engine::Vector3& position) {
    engine::Vector3 viewport = camera.WorldToViewportPoint(position);
    engine::Rect rect = canvas.GetRect();
    engine::Vector2 pivot = canvas.Pivot();
    return {viewport.x * rect.width - rect.width * pivot.x, viewport.y * rect.height - rect.height * pivot.y};
}
