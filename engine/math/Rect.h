#pragma once
// An axis-aligned 2D rectangle from a corner (x, y) and a size, as UI layout uses it. Comparisons are exact.
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
    constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static const Rect Zero;

    static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    // A negative size puts XMax left of XMin; such a rectangle contains and overlaps nothing.
    constexpr float XMin() const { return x; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMin() const { return y; }
    constexpr float YMax() const { return y + height; }
    // Each edge setter keeps the opposite edge where it is.
    constexpr void SetXMin(float value) {
        float xMax = x + width;
        x = value;
        width = xMax - value;
    }
    constexpr void SetXMax(float value) { width = value - x; }
    constexpr void SetYMin(float value) {
        float yMax = y + height;
        y = value;
        height = yMax - value;
    }
    constexpr void SetYMax(float value) { height = value - y; }

    constexpr Vector2 Position() const { return {x, y}; }
    constexpr void SetPosition(Vector2 position) {
        x = position.x;
        y = position.y;
    }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr void SetSize(Vector2 size) {
        width = size.x;
        height = size.y;
    }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Moves the rectangle, keeping its size.
    constexpr void SetCenter(Vector2 center) {
        x = center.x - width * 0.5f;
        y = center.y - height * 0.5f;
    }
    constexpr Vector2 Min() const { return {XMin(), YMin()}; }
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }

    // The minimum edges are inside, the maximum edges outside, so rectangles that tile a plane never both
    // contain a point on their shared edge.
    constexpr bool Contains(Vector2 point) const {
        return point.x >= XMin() && point.x < XMax() && point.y >= YMin() && point.y < YMax();
    }
    // Uses x and y only.
    constexpr bool Contains(const Vector3& point) const { return Contains(Vector2{point.x, point.y}); }
    // Rectangles that only touch do not overlap.
    constexpr bool Overlaps(const Rect& o) const {
        return o.XMax() > XMin() && o.XMin() < XMax() && o.YMax() > YMin() && o.YMin() < YMax();
    }

    constexpr bool operator==(const Rect& o) const {
        return x == o.x && y == o.y && width == o.width && height == o.height;
    }
    constexpr bool operator!=(const Rect& o) const { return !(*this == o); }
    std::string ToString() const;
};

inline constexpr Rect Rect::Zero{0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace engine
