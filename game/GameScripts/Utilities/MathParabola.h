#pragma once
// The arc of a thrown object: the straight way from start to end (clamped to its ends) lifted by a parabola
// that peaks at t = 0.5 and goes on past the ends.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

class MathParabola {
public:
    // Lifted along the height vector; a height shorter than 1e-5 lifts nothing.
    static engine::Vector3 Parabola(const engine::Vector3& start, const engine::Vector3& end,
                                    const engine::Vector3& height, float t);
    // Lifted along y.
    static engine::Vector3 Parabola(const engine::Vector3& start, const engine::Vector3& end, float height, float t);
    static engine::Vector2 Parabola(engine::Vector2 start, engine::Vector2 end, float height, float t);
    // The arc length of a parabola of base distance and height, times t.
    static float ParabolaLength(float distance, float height, float t);
    // The base is end.x - start.x.
    static float ParabolaLength(engine::Vector2 start, engine::Vector2 end, float height, float t);
};
