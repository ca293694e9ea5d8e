#pragma once
// Small math used by views and services, in single precision unless a function says otherwise.
#include <cstdint>
#include <vector>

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
    static float InverseWeightedAverageNormalized(const std::vector<float>& values);
    static float InverseWeightedAverage(const std::vector<float>& values);

    // Conversions that never overflow: not-a-number and values below the range give 0 (for signed targets,
    // the range's minimum), values past it the range's maximum, everything else truncates toward zero.
    static std::uint64_t ToUInt64Saturated(double v);
    static std::uint32_t ToUInt32Saturated(double v);
    static std::int32_t ToInt32Saturated(double v);
};
