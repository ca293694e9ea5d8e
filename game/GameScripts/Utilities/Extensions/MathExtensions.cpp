/*
 * Float helpers that keep no state: mapping between ranges, rounding and grid snapping, curve and
 * angle math in a plane, averages that favour small values, and saturating conversions from
 * double. Clamp is the common base for the range functions, the box clamp and the normalized
 * average. Degenerate ranges are handled differently from function to function, so check the one
 * being called before passing equal bounds.
 */
#include "game/GameScripts/Utilities/Extensions/MathExtensions.h"

#include <cmath>
#include <limits>

#include "engine/core/Transform.h"

namespace {

constexpr float DegreesPerRadian = 57.29578f;

}  // namespace

// Any not-a-number operand gives false, and so do two equal infinities, since their difference is
// not-a-number.
bool MathExtensions::Approximately(float a, float b, float precision) { return std::fabs(a - b) <= precision; }

float MathExtensions::Normalize(float v, float min, float max) { return (v - min) / (max - min); }

float MathExtensions::Normalize(float v, float min, float max, bool inverse, bool clamp) {
    // Clamping bounds v only; with min == max the division below is still 0/0.
    if (clamp) v = Clamp(v, min, max);
    float r = (v - min) / (max - min);
    return inverse ? 1.0f - r : r;
}

float MathExtensions::Denormalize(float v, float max, float min) { return (max - min) * v + min; }

float MathExtensions::InverseLerp01(float v, float from, float to) {
    // Keeps the division from being by zero. A descending range works too: v = 2 from 10 to 0 is
    // -8 / -10 = 0.8.
    if (from == to) return 0.0f;
    return Clamp((v - from) / (to - from), 0.0f, 1.0f);
}

float MathExtensions::InverseLerp01(std::uint64_t v, float from, float to) {
    // Above 2^24 a float cannot hold every integer, so 16777217 enters as 16777216.
    return InverseLerp01(static_cast<float>(v), from, to);
}

float MathExtensions::Remap(float v, float inMin, float inMax, float outMin, float outMax) {
    // Values outside the input range extrapolate: 15 from 0..10 to 0..1 gives 1.5.
    return (v - inMin) / (inMax - inMin) * (outMax - outMin) + outMin;
}

float MathExtensions::Remap(std::int32_t v, std::int32_t inMin, std::int32_t inMax, float outMin, float outMax) {
    // Converting before subtracting avoids both integer overflow and integer division.
    return Remap(static_cast<float>(v), static_cast<float>(inMin), static_cast<float>(inMax), outMin, outMax);
}

float MathExtensions::Clamp(float v, float min, float max) {
    // Not-a-number fails both tests and comes back unchanged.
    if (v < min) return min;
    if (v > max) return max;
    return v;
}

std::int32_t MathExtensions::Summation(std::int32_t n) {
    // The product wraps at 32 bits before it is halved, as 32-bit arithmetic does.
    std::int64_t product = static_cast<std::int64_t>(n) * (static_cast<std::int64_t>(n) + 1);
    // For n = 65536 the product 4295032832 keeps its low 32 bits, 65536, and the result is 32768.
    std::int32_t wrapped = static_cast<std::int32_t>(static_cast<std::uint32_t>(product));
    return wrapped / 2;
}

// This is a sign function: 0.2 gives 1, and zero or not-a-number gives 0.
float MathExtensions::RoundToOne(float v) {
    if (v > 0.0f) return 1.0f;
    if (v < 0.0f) return -1.0f;
    return 0.0f;
}

float MathExtensions::RoundToDecimalPlaces(float v, std::int32_t digits) {
    // Negative digits round left of the point: -1 turns 1234 into about 1230.
    float scale = std::pow(10.0f, static_cast<float>(digits));
    return std::nearbyint(v * scale) / scale;
}

float MathExtensions::Snap(float v, float cellSize, float originOffset) {
    // Grid lines lie at k * cellSize - originOffset: v = 7, cell 5, offset 1 gives 8 / 5 = 1.6,
    // rounded to 2, then 10 - 1 = 9.
    return std::nearbyint((v + originOffset) / cellSize) * cellSize - originOffset;
}

engine::Vector3 MathExtensions::Snap(const engine::Vector3& v, float cellSize, float originOffset) {
    return {Snap(v.x, cellSize, originOffset), Snap(v.y, cellSize, originOffset), Snap(v.z, cellSize, originOffset)};
}

engine::Vector2 MathExtensions::GetBezierPoint(engine::Vector2 p0, engine::Vector2 p1, engine::Vector2 p2,
                                               engine::Vector2 p3, float t) {
    float u = 1.0f - t;
    // The four weights sum to 1, so t = 0 gives p0 and t = 1 gives p3.
    return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

engine::Vector2 MathExtensions::GetPerpendicular(engine::Vector2 from, engine::Vector2 to, float side) {
    // The length is the distance between the points times |side|: from (0, 0) to (2, 0), side 1
    // gives (0, 2) and side -1 gives (0, -2).
    return {(from.y - to.y) * side, -(from.x - to.x) * side};
}

float MathExtensions::GetPseudoAngle(engine::Vector2 p) {
    // (1, 1) gives 0.5, (-1, 1) gives 1.5 and (-1, -1) gives 2.5. Only the order of results
    // matches real angles, not their spacing.
    float q = p.y / (std::fabs(p.x) + std::fabs(p.y));
    return p.x < 0.0f ? 2.0f - q : q;
}

float MathExtensions::GetAngle(const engine::Vector3& d, float correction) {
    // The correction is added after atan2, so the sum may leave -180..180.
    return std::atan2(d.y, d.x) * DegreesPerRadian + correction;
}

float MathExtensions::GetAngleYPlane(const engine::Vector3& d, float correction) {
    return std::atan2(d.z, d.x) * DegreesPerRadian + correction;
}

float MathExtensions::GetAngleXPlane(const engine::Vector3& d, float correction) {
    return std::atan2(d.y, d.z) * DegreesPerRadian + correction;
}

float MathExtensions::GetAngleCorrect(const engine::Vector3& d, float correction) {
    float a = std::atan2(d.y, d.x) * DegreesPerRadian + 180.0f + correction;
    // Leaves a in (-360, 0], so one added turn is enough for negatives: 370 becomes -350, then 10,
    // while 360 becomes 0.
    a -= std::ceil(a / 360.0f) * 360.0f;
    if (a < 0.0f) a += 360.0f;
    return a;
}

engine::Vector3 MathExtensions::ClampToWorldBounds(const engine::Vector3& worldPoint, const engine::Bounds& worldBox,
                                                   const engine::Transform& transform) {
    engine::Vector3 local = transform.InverseTransformPoint(worldPoint);
    engine::Vector3 half = transform.InverseTransformDirection(worldBox.Size()) * 0.5f;
    const engine::Vector3& c = worldBox.center;
    // A turned transform may flip an axis of the size; the box spans both ends either way.
    auto clampAxis = [](float v, float centre, float halfSize) {
        // Clamp needs ordered limits: centre 1 with half size -2 has ends 3 and -1, so lo must be
        // -1.
        float lo = std::fmin(centre - halfSize, centre + halfSize);
        float hi = std::fmax(centre - halfSize, centre + halfSize);
        return Clamp(v, lo, hi);
    };
    return {clampAxis(local.x, c.x, half.x), clampAxis(local.y, c.y, half.y), clampAxis(local.z, c.z, half.z)};
}

float MathExtensions::InverseWeightedAverageNormalized(const std::vector<float>& values) {
    float weighted = 0.0f;
    float weights = 0.0f;
    for (float v : values) {
        float x = Clamp(v, 0.0f, 1.0f);
        // Each value is weighted by 1 - x, so low ones dominate: {0.2, 0.8} gives 0.32 / 1.0, not
        // 0.5.
        weighted += x * (1.0f - x);
        weights += 1.0f - x;
    }
    return weights > 0.0f ? weighted / weights : 0.0f;
}

float MathExtensions::InverseWeightedAverage(const std::vector<float>& values) {
    if (values.empty()) return 0.0f;
    // Starting from 0 and 1 keeps hi - lo at least 1, so the rescaling never divides by zero. The
    // result stays on the rescaled 0..1 scale: {2, 4} becomes {0.5, 1} and gives 0.5.
    float lo = 0.0f;
    float hi = 1.0f;
    for (float v : values) {
        if (v < lo) lo = v;
        if (v > hi) hi = v;
    }
    float weighted = 0.0f;
    float weights = 0.0f;
    for (float v : values) {
        float x = (v - lo) / (hi - lo);
        weighted += x * (1.0f - x);
        weights += 1.0f - x;
    }
    return weights > 0.0f ? weighted / weights : 0.0f;
}

std::uint64_t MathExtensions::ToUInt64Saturated(double v) {
    // Written as a negation so that not-a-number also lands here. Casting an out-of-range double
    // is undefined, so both tests must come before the cast.
    if (!(v > 0.0)) return 0;
    // 2^64 is the first double past the range.
    if (v >= 18446744073709551616.0) return std::numeric_limits<std::uint64_t>::max();
    return static_cast<std::uint64_t>(v);
}

std::uint32_t MathExtensions::ToUInt32Saturated(double v) {
    if (!(v > 0.0)) return 0;
    if (v >= 4294967296.0) return std::numeric_limits<std::uint32_t>::max();
    return static_cast<std::uint32_t>(v);
}

std::int32_t MathExtensions::ToInt32Saturated(double v) {
    // Not-a-number would fail both comparisons below and reach the cast.
    if (std::isnan(v)) return 0;
    if (v <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
    if (v >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(v);
}
