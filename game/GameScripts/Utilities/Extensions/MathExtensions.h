#pragma once
// Small math used by views and services, in single precision unless a function says otherwise.
#include <cstdint>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

class MathExtensions {
public:
    static bool Approximately(float a, float b, float precision);
    // Not clamped; min == max gives an infinity or not-a-number.
    static float Normalize(float v, float min, float max);
    static float Normalize(float v, float min, float max, bool inverse, bool clamp);
    // Note the order: max before min.
    static float Denormalize(float v, float max, float min);
    // 0 when from == to.
    static float InverseLerp01(float v, float from, float to);
    static float InverseLerp01(std::uint64_t v, float from, float to);
    static float Remap(float v, float inMin, float inMax, float outMin, float outMax);
    static float Remap(std::int32_t v, std::int32_t inMin, std::int32_t inMax, float outMin, float outMax);
    static float Clamp(float v, float min, float max);
    // n (n + 1) / 2, wrapping at 32 bits.
    static std::int32_t Summation(std::int32_t n);
    static float RoundToOne(float v);
    // Halves go to the even neighbour.
    static float RoundToDecimalPlaces(float v, std::int32_t digits);
    static float Snap(float v, float cellSize, float originOffset);
    static engine::Vector3 Snap(const engine::Vector3& v, float cellSize, float originOffset);
    // t is not clamped.
    static engine::Vector2 GetBezierPoint(engine::Vector2 p0, engine::Vector2 p1, engine::Vector2 p2, engine::Vector2 p3,
                                          float t);
    static engine::Vector2 GetPerpendicular(engine::Vector2 from, engine::Vector2 to, float side);
    // Grows with the angle, from -1 at -90 degrees to 3 at 270 degrees, without trigonometry.
    static float GetPseudoAngle(engine::Vector2 p);
    // Degrees in the x-y plane, plus the correction.
    static float GetAngle(const engine::Vector3& direction, float correction);
    // Degrees in the x-z plane.
    static float GetAngleYPlane(const engine::Vector3& direction, float correction);
    // Degrees in the z-y plane.
    static float GetAngleXPlane(const engine::Vector3& direction, float correction);
    // GetAngle turned half around and brought into [0, 360).
    static float GetAngleCorrect(const engine::Vector3& direction, float correction);
    // The point in the transform's local space, clamped into the box around the world box's centre whose size is
    // the world size turned into local space. The result stays in local space.
    static engine::Vector3 ClampToWorldBounds(const engine::Vector3& worldPoint, const engine::Bounds& worldBox,
                                              const engine::Transform& transform);
    static float InverseWeightedAverageNormalized(const std::vector<float>& values);
    static float InverseWeightedAverage(const std::vector<float>& values);

    // Conversions that never overflow: not-a-number and values below the range give 0 (for signed targets,
    // the range's minimum), values past it the range's maximum, everything else truncates toward zero.
    static std::uint64_t ToUInt64Saturated(double v);
    static std::uint32_t ToUInt32Saturated(double v);
    static std::int32_t ToInt32Saturated(double v);
};
