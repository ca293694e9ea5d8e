#pragma once
// Wire shapes drawn with the debug lines (visible in development views only). Without a duration a line lasts
// one frame.
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

class DebugX {
public:
    // The rectangle in the x-y plane at z = 0.
    static void DrawRect(const engine::Rect& rect, const engine::Color& color);
    // The four edges of the face at z = centre z + size z / 2.
    static void DrawRect(const engine::Vector3& center, const engine::Color& color, const engine::Vector3& size);
    static void DrawCube(const engine::Vector3& center, const engine::Color& color, const engine::Vector3& size);
    // The three axes through the point and the edges of the octahedron around them: fifteen lines.
    static void DrawPoint(const engine::Vector3& position, const engine::Color& color, float scale, float duration);
};
