/*
 * Builds wire shapes out of single debug lines. FaceCorners computes the four corners of a face
 * parallel to the x-y plane and DrawLoop joins them; the rectangles are one such loop, the cube is
 * two loops plus the edges between them. Sizes are full extents that get halved around the centre,
 * whereas DrawPoint takes its scale as the reach to either side.
 */
#include "game/GameScripts/Utilities/DebugX.h"

#include <array>

#include "engine/render/DebugLines.h"

using engine::Vector3;

namespace {

// The corners of the face at depth z, in the order the rectangle joins them: (+,+), (-,+), (-,-), (+,-).
std::array<Vector3, 4> FaceCorners(const Vector3& center, const Vector3& size, float z) {
    float hx = size.x / 2.0f;
    float hy = size.y / 2.0f;
    return {Vector3{center.x + hx, center.y + hy, z}, Vector3{center.x - hx, center.y + hy, z},
            Vector3{center.x - hx, center.y - hy, z}, Vector3{center.x + hx, center.y - hy, z}};
}

void DrawLoop(const std::array<Vector3, 4>& corners, const engine::Color& color) {
    auto& lines = engine::DebugLines::Get();
    // The modulo closes the loop: at i = 3 the line runs from corner 3 back to corner 0.
    for (std::size_t i = 0; i < corners.size(); ++i) lines.DrawLine(corners[i], corners[(i + 1) % 4], color);
}

}  // namespace

void DebugX::DrawRect(const engine::Rect& rect, const engine::Color& color) {
    // A Rect is placed by a corner, the other overload by its centre. For x 2, y 4, width 6,
    // height 2 the centre is (5, 5, 0), and the corners come out from (2, 4) to (8, 6).
    DrawRect(Vector3{rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f, 0.0f}, color,
             Vector3{rect.width, rect.height, 0.0f});
}

void DebugX::DrawRect(const Vector3& center, const engine::Color& color, const Vector3& size) {
    DrawLoop(FaceCorners(center, size, center.z + size.z / 2.0f), color);
}

void DebugX::DrawCube(const Vector3& center, const engine::Color& color, const Vector3& size) {
    auto front = FaceCorners(center, size, center.z + size.z / 2.0f);
    auto back = FaceCorners(center, size, center.z - size.z / 2.0f);
    DrawLoop(front, color);
    DrawLoop(back, color);
    auto& lines = engine::DebugLines::Get();
    // Both faces list their corners in the same order, so equal indexes are opposite ends of an
    // edge along z.
    for (std::size_t i = 0; i < 4; ++i) lines.DrawLine(front[i], back[i], color);
}

void DebugX::DrawPoint(const Vector3& position, const engine::Color& color, float scale, float duration) {
    const Vector3 up = position + Vector3::Up * scale;
    const Vector3 down = position - Vector3::Up * scale;
    const Vector3 right = position + Vector3::Right * scale;
    const Vector3 left = position - Vector3::Right * scale;
    const Vector3 forward = position + Vector3::Forward * scale;
    const Vector3 back = position - Vector3::Forward * scale;
    const std::array<std::array<Vector3, 2>, 15> pairs = {{
        {up, down}, {right, left}, {forward, back},
        {up, right}, {up, left}, {up, forward}, {up, back},
        {down, right}, {down, left}, {down, forward}, {down, back},
        {forward, right}, {forward, left}, {back, right}, {back, left},
    }};
    auto& lines = engine::DebugLines::Get();
    for (const auto& pair : pairs) lines.DrawLine(pair[0], pair[1], color, duration);
}
