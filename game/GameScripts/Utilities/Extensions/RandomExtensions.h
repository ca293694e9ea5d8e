#pragma once
// Random picks. RandomFrom and RandomInvert use the platform's random numbers, the weighted picks the
// language library's generator.
#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/events/Exceptions.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/time/Random.h"

class RandomExtensions {
public:
    // An empty array is an ArgumentOutOfRangeException.
    template <class T>
    static const T& RandomFrom(std::span<const T> from) {
        if (from.empty()) throw engine::ArgumentOutOfRangeException("from", "an empty array");
        return from[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(from.size())))];
    }
    template <class T>
    static const T& RandomFrom(const std::vector<T>& from) {
        return RandomFrom(std::span<const T>(from));
    }
    template <class T, std::size_t N>
    static const T& RandomFrom(const std::array<T, N>& from) {
        return RandomFrom(std::span<const T>(from));
    }

    // A pick weighted by each item's Probability (items are IRandom, by value or by pointer); the default for an
    // empty list. A draw past every weight (rounding, or weights that are not positive) gives the last item.
    template <class T>
    static T ReturnRandom(const std::vector<T>& items) {
        if (items.empty()) return T{};
        return items[PickIndex(items)];
    }

    // numberToSelect independent weighted picks: an item may come more than once.
    template <class T>
    static std::vector<T> ReturnRandom(const std::vector<T>& items, int numberToSelect) {
        std::vector<T> picked;
        if (items.empty()) return picked;
        for (int i = 0; i < numberToSelect; ++i) picked.push_back(ReturnRandom(items));
        return picked;
    }

    // Weighted picks that never repeat an item; asking for more than there are is an ArgumentOutOfRangeException.
    template <class T>
    static std::vector<T> ReturnRandomNoRepeat(const std::vector<T>& items, int numberToSelect) {
        if (numberToSelect > static_cast<int>(items.size())) {
            throw engine::ArgumentOutOfRangeException("numberToSelect", std::to_string(numberToSelect));
        }
        std::vector<T> rest(items);
        std::vector<T> picked;
        for (int i = 0; i < numberToSelect; ++i) {
            // Removed by its place: an item need not equal itself (a probability that is not a number).
            const std::size_t pick = PickIndex(rest);
            picked.push_back(rest[pick]);
            rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(pick));
        }
        return picked;
    }

    // -1 or 1, evenly.
    static int RandomInvert();
    // The point at the angle (degrees) on the circle; no randomness.
    static engine::Vector2 GetRandomPointOnCircle(engine::Vector2 center, float radius, float angle);
    // A point in the x-y plane around center, at a random angle and a random distance in [minDist, maxDist].
    static engine::Vector3 RandomAround(const engine::Vector3& center, float minDist, float maxDist);
    // Up to 100 random points (x, 0, z) in the bounds (each a range from its x to its y), each at least
    // 2 x minRadius from the others; it stops once it holds minPointsCount and may hold fewer.
    static std::vector<engine::Vector3> GenerateNonOverlappingPoints(int minPointsCount, engine::Vector2 localBoundX,
                                                                     engine::Vector2 localBoundZ, float minRadius);

private:
    // The place of one weighted pick in a list that is not empty.
    template <class T>
    static std::size_t PickIndex(const std::vector<T>& items) {
        float sum = 0.0f;
        for (const T& item : items) sum += WeightOf(item);
        double t = engine::SystemRandom::Shared().NextDouble() * sum;
        for (std::size_t i = 0; i < items.size(); ++i) {
            float weight = WeightOf(items[i]);
            if (weight > t) return i;
            t -= weight;
        }
        return items.size() - 1;
    }

    template <class T>
    static float WeightOf(const T& item) {
        if constexpr (std::is_pointer_v<T> || requires { item.operator->(); }) {
            return item->Probability();
        } else {
            return item.Probability();
        }
    }
};
