#pragma once
// One UI element under a screen point, as a ray cast through the canvases finds it.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class GraphicRaycaster;

struct RaycastResult {
    // The object of the graphic that was hit.
    Ref<engine::GameObject> Target;
    Ref<GraphicRaycaster> Module;
    // Along the ray, in world units.
    float Distance = 0.0f;
    Vector3 WorldPosition;
    Vector2 ScreenPosition;
    // Drawing order inside its canvas: higher is in front.
    int Depth = 0;
    int SortingOrder = 0;

    bool IsValid() const { return static_cast<bool>(Target); }
};

}  // namespace engine
