#pragma once
// Operations on lists, arrays and dictionaries. Dictionaries are any map type; picks from them follow the
// map's own enumeration order.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/time/Random.h"

class ListExtensions {
public:
    // The item nearest to target by squared distance (position - target).SqrMagnitude(); the earlier item wins
    // a tie. Items for which skipIf holds are passed over. T{} (none) when the list is empty or all are skipped.
    template <class T, class Point, class PositionOf, class SkipIf>
    static T GetClosest(const std::vector<T>& objects, const Point& target, PositionOf itemPosition, SkipIf skipIf) {
        std::size_t candidate = 0;
        while (candidate < objects.size() && skipIf(objects[candidate])) ++candidate;
        if (candidate >= objects.size()) return T{};
        auto best = (itemPosition(objects[candidate]) - target).SqrMagnitude();
        for (std::size_t i = candidate + 1; i < objects.size(); ++i) {
            if (skipIf(objects[i])) continue;
            auto distance = (itemPosition(objects[i]) - target).SqrMagnitude();
            if (distance < best) {
                best = distance;
                candidate = i;
            }
        }
        return objects[candidate];
    }

    // The third argument is either the item's position or, when it answers a bool, the skipIf of scene
    // components, whose position is their object's world position.
    template <class T, class Point, class PositionOrSkip>
    static T GetClosest(const std::vector<T>& objects, const Point& target, PositionOrSkip third) {
        if constexpr (std::is_same_v<std::invoke_result_t<PositionOrSkip, const T&>, bool>) {
            return GetClosest(objects, target, WorldPosition<T>, third);
        } else {
            return GetClosest(objects, target, third, [](const T&) { return false; });
        }
    }

    // The nearest scene component to the point.
    template <class T>
    static T* GetClosest(const std::vector<T*>& objects, const engine::Vector3& target) {
        return GetClosest(objects, target, WorldPosition<T*>, [](T* const&) { return false; });
    }

    // Forward Fisher-Yates on the platform's random numbers; fewer than two items draw nothing.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        const int count = static_cast<int>(list.size());
        for (int i = 0; i < count - 1; ++i) {
            int j = engine::Random::Range(i, count);
            std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
        }
    }

    // Backward Fisher-Yates on the language library's generator.
    template <class T>
    static void Shuffle(std::span<T> array) {
        int n = static_cast<int>(array.size());
        auto& random = engine::SystemRandom::Shared();
        while (n > 1) {
            int k = random.Next(n);
            --n;
            std::swap(array[static_cast<std::size_t>(k)], array[static_cast<std::size_t>(n)]);
        }
    }

    template <class T, std::size_t N>
    static void Shuffle(std::array<T, N>& array) {
        Shuffle(std::span<T>(array));
    }

    // The k-th pair for a platform random k; the default pair for an empty dictionary, without drawing.
    template <class Map>
    static std::pair<typename Map::key_type, typename Map::mapped_type> GetRandomKeyValuePair(const Map& dictionary) {
        if (dictionary.empty()) return {};
        auto it = dictionary.begin();
        std::advance(it, engine::Random::Range(0, static_cast<int>(dictionary.size())));
        return {it->first, it->second};
    }

    template <class Map>
    static typename Map::mapped_type GetRandomValue(const Map& dictionary) {
        return GetRandomKeyValuePair(dictionary).second;
    }

    template <class T>
    static bool ContainsAll(const std::vector<T>& source, const std::vector<T>& values) {
        return std::all_of(values.begin(), values.end(),
                           [&](const T& v) { return std::find(source.begin(), source.end(), v) != source.end(); });
    }

    // Multiset containment: [1, 1, 2] holds [1, 1] but not [1, 1, 1]. Two empty lists give false.
    template <class T>
    static bool ContainsAllWithoutRepetition(const std::vector<T>& source, const std::vector<T>& values) {
        if (source.empty() && values.empty()) return false;
        if (source.size() < values.size()) return false;
        std::vector<T> rest(source);
        for (const T& v : values) {
            auto it = std::find(rest.begin(), rest.end(), v);
            if (it == rest.end()) return false;
            rest.erase(it);
        }
        return true;
    }

    // Without order, two empty lists are not equal (see ContainsAllWithoutRepetition).
    template <class T>
    static bool IsListsEqual(const std::vector<T>& listA, const std::vector<T>& listB, bool orderMatters) {
        if (orderMatters) return listA == listB;
        return listA.size() == listB.size() && ContainsAllWithoutRepetition(listA, listB);
    }

    template <class Range>
    static bool ContainsDuplicates(const Range& list) {
        for (auto i = std::begin(list); i != std::end(list); ++i) {
            for (auto j = std::next(i); j != std::end(list); ++j) {
                if (*i == *j) return true;
            }
        }
        return false;
    }

    template <class T>
    static bool HasElement(const std::vector<T>& list, int index) {
        return index >= 0 && static_cast<std::size_t>(index) < list.size();
    }

    template <class T>
    static bool TryAdd(std::vector<T>& list, const T& item) {
        if (std::find(list.begin(), list.end(), item) != list.end()) return false;
        list.push_back(item);
        return true;
    }

    // Later dictionaries win for keys they share.
    template <class Map>
    static Map Merge(const std::vector<Map>& dictionaries) {
        Map merged;
        for (const Map& d : dictionaries) {
            for (const auto& [key, value] : d) merged.insert_or_assign(key, value);
        }
        return merged;
    }

    // "0: a, 1: b, " for the separator ", "; the empty separator stands for a line break.
    template <class T>
    static std::string ListToString(const std::vector<T>& list, std::string_view separator) {
        std::string_view end = separator.empty() ? std::string_view("\n") : separator;
        std::string text;
        for (std::size_t i = 0; i < list.size(); ++i) text += fmt::format("{}: {}{}", i, TextOf(list[i]), end);
        return text;
    }

    // Whether some entry lies within e of item in each component.
    template <class Vector2>
    static bool ContainsApproximate(const std::vector<Vector2>& list, const Vector2& item, float e) {
        return std::any_of(list.begin(), list.end(), [&](const Vector2& v) {
            float dx = v.x - item.x;
            float dy = v.y - item.y;
            return (dx < 0 ? -dx : dx) <= e && (dy < 0 ? -dy : dy) <= e;
        });
    }

private:
    template <class T>
    static engine::Vector3 WorldPosition(const T& component) {
        return component->GetTransform().Position();
    }

    template <class T>
    static std::string TextOf(const T& item) {
        if constexpr (requires { item.ToString(); }) {
            return std::string(item.ToString());
        } else {
            return fmt::format("{}", item);
        }
    }
};
