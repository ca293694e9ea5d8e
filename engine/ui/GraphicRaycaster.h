#pragma once
// Finds the graphics of its canvas under a screen point. A graphic is hit when it is active and enabled, a
// ray target, the point falls inside its rectangle and inside every RectMask2D above it, and no canvas
// group above it turns ray blocking off.
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class Canvas;

class GraphicRaycaster : public Behaviour {
public:
    Canvas* GetCanvas() const;
    // Appends the hits, front to back.
    void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results);

    // What every cast takes from the canvas, for several casts of one moment (RaycastBatch): none while the
    // ray caster or its canvas is off.
    struct Setup {
        Canvas* canvas;
        Matrix4x4 toLocal;
        Rect parentRect;
        bool blockedAbove;
        int order;
    };
    std::optional<Setup> Prepare() const;
    void Raycast(const Setup& setup, Vector2 screenPoint, std::vector<RaycastResult>& results);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Walk;
};

}  // namespace engine
