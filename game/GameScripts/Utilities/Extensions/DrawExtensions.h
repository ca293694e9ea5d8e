#pragma once
// A debug star at a point and comparisons of 8-bit colours.
#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector3.h"

class DrawExtensions {
public:
    // The three axes and the octahedron's edges around the point: fifteen lines lasting the time.
    static void DrawPoint(const engine::Vector3& position, const engine::Color& color, float scale, float time);
    static bool IsColorsEqual(const engine::Color32& a, const engine::Color32& b);
    // Every channel differs by strictly less than approx, so approx 0 is never equal.
    static bool IsColorsApproximatelyEqual(const engine::Color32& a, const engine::Color32& b, std::uint8_t approx);
};
