#pragma once
// The platform's random numbers: one seedable process-wide source. Integer ranges exclude the upper bound,
// float ranges include both ends.
#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Random {
public:
    static void InitState(std::uint32_t seed);
    // [min, max); min when max <= min.
    static int Range(int min, int maxExclusive);
    // [min, max], either order.
    static float Range(float min, float max);
    // [0, 1].
    static float Value();
    static std::uint32_t NextBits();
    // Uniform inside (or on) the unit sphere and circle.
    static Vector3 InsideUnitSphere();
    static Vector3 OnUnitSphere();
    static Vector2 InsideUnitCircle();
};

// The language library's generator: each instance has its own sequence. Shared() is the one process-wide
// generator, seeded once, so that generators made in the same clock tick never repeat each other.
class SystemRandom {
public:
    SystemRandom();  // seeded from the shared generator
    explicit SystemRandom(std::uint64_t seed);

    // [0, 2^31 - 1).
    int Next();
    // [0, max); 0 when max <= 0.
    int Next(int maxExclusive);
    // [min, max); min when max <= min.
    int Next(int min, int maxExclusive);
    // [0, 1).
    double NextDouble();

    static SystemRandom& Shared();
    static void SeedShared(std::uint64_t seed);

private:
    std::uint64_t NextU64();
    std::uint64_t state[4];
};

}  // namespace engine
