/*
 * Runs two independent generators: a 32-bit xorshift behind Random and a 64-bit xoshiro256**
 * behind SystemRandom. Seeding one does not affect the other. All Random functions draw from one
 * shared source, so an extra draw anywhere shifts the results that follow. None of the shared
 * state is locked.
 */
#include "engine/time/Random.h"

#include <chrono>
#include <random>

namespace engine {
namespace {

// Advances x as well as returning a mixed word, so repeated calls spread one seed over several
// state words.
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// k must be 1 to 63; a shift by 64 is undefined.
std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

// xorshift128 for the platform source: small, fast and the same sequence on every machine.
struct PlatformSource {
    std::uint32_t x = 123456789, y = 362436069, z = 521288629, w = 88675123;
    void Seed(std::uint32_t seed) {
        x = seed;
        y = x * 1812433253U + 1;
        z = y * 1812433253U + 1;
        w = z * 1812433253U + 1;
        // From an all-zero state xorshift would give nothing but zeros.
        if ((x | y | z | w) == 0) w = 1;
    }
    std::uint32_t Next() {
        std::uint32_t t = x ^ (x << 11);
        x = y;
        y = z;
        z = w;
        w = w ^ (w >> 19) ^ (t ^ (t >> 8));
        return w;
    }
};

// Seeded from the random device on first use, so sequences differ between runs until InitState
// sets a seed.
PlatformSource& Source() {
    static PlatformSource source = [] {
        PlatformSource s;
        s.Seed(std::random_device{}());
        return s;
    }();
    return source;
}

}  // namespace

void Random::InitState(std::uint32_t seed) { Source().Seed(seed); }

std::uint32_t Random::NextBits() { return Source().Next(); }

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened to 64 bits because the span of two ints can exceed an int. For Range(-2, 3) the span
    // is 5, and a draw of 13 gives 13 % 5 = 3, hence 1.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Source().Next() % span));
}

float Random::Value() {
    // 24 random bits over 2^24 - 1 so that both 0 and 1 can come out.
    return static_cast<float>(Source().Next() >> 8) / 16777215.0f;
}

float Random::Range(float min, float max) {
    float t = Value();
    // With max below min the factor is negative and the result still lies between the two.
    return min + (max - min) * t;
}

Vector3 Random::InsideUnitSphere() {
    // Rejection sampling keeps the distribution uniform; three quarters of the draws are kept.
    for (;;) {
        Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.SqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 Random::OnUnitSphere() {
    for (;;) {
        Vector3 p = InsideUnitSphere();
        float m = p.Magnitude();
        // Points very near the centre are drawn again, as dividing by a tiny length would be
        // inaccurate or divide by zero.
        if (m > 1e-4f) return p / m;
    }
}

Vector2 Random::InsideUnitCircle() {
    for (;;) {
        Vector2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.SqrMagnitude() <= 1.0f) return p;
    }
}

// Takes one number from the shared generator, so creating an instance also advances Shared().
SystemRandom::SystemRandom() : SystemRandom(Shared().NextU64()) {}

SystemRandom::SystemRandom(std::uint64_t seed) {
    // The four words come from distinct SplitMix inputs and so differ from each other, which rules
    // out the all-zero state that xoshiro cannot leave.
    for (auto& s : state) s = SplitMix(seed);
}

std::uint64_t SystemRandom::NextU64() {
    // xoshiro256**
    const std::uint64_t result = Rotl(state[1] * 5, 7) * 9;
    // Taken before state[1] changes; the steps below depend on their order.
    const std::uint64_t t = state[1] << 17;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = Rotl(state[3], 45);
    return result;
}

// Keeps the top 53 bits, as many as a double holds exactly, so the largest result is 1 - 2^-53 and
// never 1.
double SystemRandom::NextDouble() { return static_cast<double>(NextU64() >> 11) * 0x1.0p-53; }

int SystemRandom::Next() { return static_cast<int>(NextDouble() * 2147483647.0); }

int SystemRandom::Next(int maxExclusive) {
    if (maxExclusive <= 0) return 0;
    return static_cast<int>(NextDouble() * maxExclusive);
}

int SystemRandom::Next(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    double span = static_cast<double>(maxExclusive) - static_cast<double>(min);
    // The offset is truncated before min is added: for Next(-5, 5) a draw of 0.99 gives 9.9, then
    // 9, then 4. Truncating the sum would round negative values towards zero and favour 0.
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(NextDouble() * span));
}

SystemRandom& SystemRandom::Shared() {
    static SystemRandom shared(static_cast<std::uint64_t>(std::random_device{}()) << 32 ^
                               static_cast<std::uint64_t>(
                                   std::chrono::steady_clock::now().time_since_epoch().count()));
    return shared;
}

// Generators already made keep their own state; those default-constructed afterwards follow from
// the new seed.
void SystemRandom::SeedShared(std::uint64_t seed) { Shared() = SystemRandom(seed); }

}  // namespace engine
