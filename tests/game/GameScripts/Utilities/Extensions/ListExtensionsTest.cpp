/*
 * Checks helpers that search, shuffle, pick from, compare, merge and print containers. Point
 * offers just subtraction and a squared length, and the nearest-item search runs on it through a
 * function that reads the position from a Spot. The shuffle and dictionary tests work by replay:
 * they seed a generator, record what should follow, seed it again with the same number and let the
 * helper meet the same draws. The seeding must come directly before each sequence, because the
 * generators are shared state and an extra draw shifts what comes after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/time/Random.h"
#include "game/GameScripts/Utilities/Extensions/ListExtensions.h"

namespace {

struct Point {
    float x = 0, y = 0;
    Point operator-(const Point& o) const { return {x - o.x, y - o.y}; }
    float SqrMagnitude() const { return x * x + y * y; }
};

struct Spot {
    const char* name = nullptr;
    Point at;
};

}  // namespace

TEST(ListExtensions, GetClosestKeepsTheEarlierOfEqualDistancesAndHonoursSkips) {
    // Squared distances 4, 1, 1.
    std::vector<const Spot*> spots;
    Spot a{"a", {2, 0}}, b{"b", {0, 1}}, c{"c", {-1, 0}};
    spots = {&a, &b, &c};
    auto position = [](const Spot* s) { return s->at; };
    Point origin;
    EXPECT_EQ(ListExtensions::GetClosest(spots, origin, position), &b);
    // A true result from the last argument leaves the item out. Without b, c at squared distance 1
    // beats a at 4; with everything left out the answer is null, as for an empty list.
    EXPECT_EQ(ListExtensions::GetClosest(spots, origin, position, [&](const Spot* s) { return s == &b; }), &c);
    EXPECT_EQ(ListExtensions::GetClosest(spots, origin, position, [](const Spot*) { return true; }), nullptr);
    EXPECT_EQ(ListExtensions::GetClosest(std::vector<const Spot*>{}, origin, position), nullptr);
    EXPECT_EQ(ListExtensions::GetClosest(spots, Point{3, 0}, position), &a);
}

TEST(ListExtensions, ShufflesSwapInTheirOwnOrderWithTheirOwnDraws) {
    const std::vector<int> items = {1, 2, 3, 4, 5, 6, 7, 8};
    const int count = static_cast<int>(items.size());

    // The list form, forward: position i takes the item at a platform draw in [i, count), for i up to count - 2.
    engine::Random::InitState(3);
    std::vector<int> expected = items;
    for (int i = 0; i < count - 1; ++i) {
        int j = engine::Random::Range(i, count);
        ASSERT_GE(j, i);
        std::swap(expected[static_cast<std::size_t>(i)], expected[static_cast<std::size_t>(j)]);
    }
    // One more draw marks where the generator stands after the seven above. If the helper drew
    // more or fewer times, its own next draw would come from another place in the sequence.
    const int afterDraws = engine::Random::Range(0, 1000);
    engine::Random::InitState(3);
    std::vector<int> list = items;
    ListExtensions::Shuffle(list);
    EXPECT_EQ(list, expected);
    EXPECT_EQ(engine::Random::Range(0, 1000), afterDraws) << "exactly count - 1 draws";
    EXPECT_NE(list, items);
    engine::Random::InitState(4);
    std::vector<int> otherSeed = items;
    ListExtensions::Shuffle(otherSeed);
    EXPECT_NE(otherSeed, list);

    // One item: nothing is drawn, so the platform sequence goes on untouched.
    engine::Random::InitState(11);
    std::vector<int> one = {42};
    ListExtensions::Shuffle(one);
    int next = engine::Random::Range(0, 1000);
    engine::Random::InitState(11);
    EXPECT_EQ(next, engine::Random::Range(0, 1000));
    EXPECT_EQ(one, std::vector<int>{42});

    // The array form, backward: while n > 1, k is drawn in [0, n), n goes down by one, and k and n swap.
    engine::SystemRandom::SeedShared(5);
    // The array form draws from SystemRandom and not from Random, so it needs its own seed and its
    // own model loop.
    std::array<int, 8> expectedArray = {1, 2, 3, 4, 5, 6, 7, 8};
    for (int n = count; n > 1; --n) {
        int k = engine::SystemRandom::Shared().Next(n);
        ASSERT_LT(k, n);
        // The loop lowers n only after the body, hence n - 1 here: the first pass draws k from 0
        // to 7 and swaps it with index 7.
        std::swap(expectedArray[static_cast<std::size_t>(k)], expectedArray[static_cast<std::size_t>(n - 1)]);
    }
    const int afterArrayDraws = engine::SystemRandom::Shared().Next(1000);
    engine::SystemRandom::SeedShared(5);
    std::array<int, 8> array = {1, 2, 3, 4, 5, 6, 7, 8};
    ListExtensions::Shuffle(array);
    EXPECT_EQ(array, expectedArray);
    EXPECT_EQ(engine::SystemRandom::Shared().Next(1000), afterArrayDraws) << "exactly length - 1 draws";
    EXPECT_NE(array, (std::array<int, 8>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(ListExtensions, RandomPairsFromDictionaries) {
    std::map<int, std::string> empty;
    engine::Random::InitState(2);
    EXPECT_EQ(ListExtensions::GetRandomKeyValuePair(empty), (std::pair<int, std::string>{}));
    EXPECT_EQ(ListExtensions::GetRandomValue(empty), "");
    int next = engine::Random::Range(0, 1000);
    engine::Random::InitState(2);
    EXPECT_EQ(next, engine::Random::Range(0, 1000)) << "an empty dictionary draws nothing";

    std::map<int, std::string> kinds = {{1, "one"}, {2, "two"}, {3, "three"}};
    std::set<int> seen;
    // Fifty uniform draws miss one of three keys with a chance of about 5 in a billion, and the
    // fixed seed makes the outcome repeatable.
    for (int i = 0; i < 50; ++i) {
        auto [key, value] = ListExtensions::GetRandomKeyValuePair(kinds);
        EXPECT_EQ(kinds.at(key), value);
        seen.insert(key);
    }
    EXPECT_EQ(seen.size(), 3u);
}

TEST(ListExtensions, ContainmentAndEquality) {
    struct Case {
        std::vector<int> source, values;
        bool all, withoutRepetition, equalUnordered;
    };
    // The middle flag counts copies: three 1s are not covered by a source with two, though
    // ContainsAll accepts them because each 1 is found. Two empty lists pass ContainsAll but not
    // the other two checks, while an empty value list against a filled source passes both
    // containment checks.
    const std::vector<Case> cases = {
        {{1, 1, 2}, {1, 1}, true, true, false},
        {{1, 1, 2}, {1, 1, 1}, true, false, false},
        {{}, {}, true, false, false},
        {{1, 2}, {}, true, true, false},
        {{1, 2, 2}, {2, 1, 2}, true, true, true},
        {{1, 2}, {3}, false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ListExtensions::ContainsAll(c.source, c.values), c.all);
        EXPECT_EQ(ListExtensions::ContainsAllWithoutRepetition(c.source, c.values), c.withoutRepetition);
        EXPECT_EQ(ListExtensions::IsListsEqual(c.source, c.values, false), c.equalUnordered);
    }
    // The ordered comparison accepts two empty lists, unlike the unordered one in the table.
    EXPECT_TRUE(ListExtensions::IsListsEqual(std::vector<int>{}, std::vector<int>{}, true));
    EXPECT_FALSE(ListExtensions::IsListsEqual(std::vector<int>{1, 2}, std::vector<int>{2, 1}, true));

    EXPECT_TRUE(ListExtensions::ContainsDuplicates(std::vector<int>{1, 2, 1}));
    EXPECT_FALSE(ListExtensions::ContainsDuplicates(std::array<int, 3>{1, 2, 3}));
    std::vector<int> list = {5};
    EXPECT_TRUE(ListExtensions::HasElement(list, 0));
    EXPECT_FALSE(ListExtensions::HasElement(list, 1));
    EXPECT_FALSE(ListExtensions::HasElement(list, -1));
    EXPECT_FALSE(ListExtensions::TryAdd(list, 5));
    EXPECT_TRUE(ListExtensions::TryAdd(list, 6));
    EXPECT_EQ(list, (std::vector<int>{5, 6}));
}

TEST(ListExtensions, MergeTextAndApproximateSearch) {
    std::vector<std::map<std::string, int>> maps = {{{"a", 1}, {"b", 2}}, {{"b", 3}, {"c", 4}}};
    // Key b is in both maps, and the later map's 3 replaces the earlier 2.
    EXPECT_EQ(ListExtensions::Merge(maps), (std::map<std::string, int>{{"a", 1}, {"b", 3}, {"c", 4}}));

    // The separator follows the last entry too, so the text ends in a comma and a space.
    EXPECT_EQ(ListExtensions::ListToString(std::vector<std::string>{"a", "b"}, ", "), "0: a, 1: b, ");
    EXPECT_EQ(ListExtensions::ListToString(std::vector<int>{7}, ""), "0: 7\n");

    std::vector<Point> points = {{1, 1}, {5, 5}};
    EXPECT_TRUE(ListExtensions::ContainsApproximate(points, Point{1.05f, 0.95f}, 0.1f));
    EXPECT_FALSE(ListExtensions::ContainsApproximate(points, Point{1.2f, 1.0f}, 0.1f));
}
