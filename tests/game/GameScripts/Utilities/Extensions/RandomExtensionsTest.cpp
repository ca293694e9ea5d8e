/*
 * Checks random picks, weighted picks and random point placement from fixed seeds, so that a
 * failure can be repeated. The generators are shared, and it matters which one is seeded: the
 * tests seed SystemRandom before weighted picks and Random before the others. Frequencies are
 * compared with a tolerance, while result sizes and exceptions are exact.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <vector>

#include "engine/events/Exceptions.h"
#include "engine/time/Random.h"
#include "game/GameScripts/Utilities/Extensions/RandomExtensions.h"
#include "game/GameScripts/Utilities/ItemWithProbability.h"

using Weighted = ItemWithProbability<char>;

TEST(RandomExtensions, RandomFromNeedsItems) {
    std::vector<int> items = {4, 5, 6};
    engine::Random::InitState(1);
    for (int i = 0; i < 20; ++i) {
        int v = RandomExtensions::RandomFrom(items);
        EXPECT_TRUE(v >= 4 && v <= 6);
    }
    EXPECT_THROW(RandomExtensions::RandomFrom(std::vector<int>{}), engine::ArgumentOutOfRangeException);
}

TEST(RandomExtensions, WeightedPicksFollowTheWeights) {
    std::vector<Weighted> items = {{'a', 1.0f}, {'b', 0.0f}, {'c', 3.0f}};
    engine::SystemRandom::SeedShared(21);
    std::map<char, int> counts;
    for (int i = 0; i < 4000; ++i) ++counts[RandomExtensions::ReturnRandom(items).Item()];
    EXPECT_EQ(counts['b'], 0);
    // A weight of 1 out of 4 gives 1000 of 4000 picks. The standard deviation is about 27, so 120
    // leaves more than four of them on each side.
    EXPECT_NEAR(counts['a'], 1000, 120);
    EXPECT_NEAR(counts['c'], 3000, 120);

    EXPECT_EQ(RandomExtensions::ReturnRandom(std::vector<Weighted>{}), Weighted{});
    // Weights that are all zero leave the last item.
    EXPECT_EQ(RandomExtensions::ReturnRandom(std::vector<Weighted>{{'x', 0.0f}, {'y', 0.0f}}).Item(), 'y');

    std::vector<const Weighted*> pointers = {&items[0], &items[2]};
    const Weighted* pick = RandomExtensions::ReturnRandom(pointers);
    EXPECT_TRUE(pick == &items[0] || pick == &items[2]);

    // This form may repeat items, so it can return five from a list of three; zero or negative
    // counts give an empty result.
    EXPECT_EQ(RandomExtensions::ReturnRandom(items, 5).size(), 5u);
    EXPECT_TRUE(RandomExtensions::ReturnRandom(items, 0).empty());
    EXPECT_TRUE(RandomExtensions::ReturnRandom(items, -2).empty());
}

TEST(RandomExtensions, NoRepeatPicksTakeEachItemAtMostOnce) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        std::vector<Weighted> items;
    };
    // The later cases have items that a removal by equality would handle wrongly: equal items
    // could vanish together, and one holding NaN would never be found.
    const Case cases[] = {
        {"even weights", {{'a', 1.0f}, {'b', 1.0f}, {'c', 1.0f}}},
        {"two equal items", {{'a', 1.0f}, {'a', 1.0f}, {'c', 2.0f}}},
        {"an item that does not equal itself", {{'a', nan}, {'b', 1.0f}, {'c', 1.0f}}},
    };
    for (const Case& c : cases) {
        engine::SystemRandom::SeedShared(3);
        // Asking for three of three forces each item out once, so after sorting the names must
        // match the source, whose names are already in order.
        std::vector<Weighted> picked = RandomExtensions::ReturnRandomNoRepeat(c.items, 3);
        std::vector<char> names, expected;
        for (const Weighted& w : picked) names.push_back(w.Item());
        for (const Weighted& w : c.items) expected.push_back(w.Item());
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, expected) << c.what;
        EXPECT_THROW(RandomExtensions::ReturnRandomNoRepeat(c.items, 4), engine::ArgumentOutOfRangeException) << c.what;
    }

    engine::Random::InitState(8);
    int minus = 0;
    for (int i = 0; i < 1000; ++i) minus += RandomExtensions::RandomInvert() == -1;
    EXPECT_NEAR(minus, 500, 80);
}

TEST(RandomExtensions, PointsAroundAndApart) {
    using engine::Vector2;
    using engine::Vector3;
    EXPECT_EQ(RandomExtensions::GetRandomPointOnCircle(Vector2(1, 1), 2.0f, 90.0f), Vector2(1, 3));
    engine::Random::InitState(4);
    for (int i = 0; i < 50; ++i) {
        Vector3 p = RandomExtensions::RandomAround(Vector3(0, 0, 7), 1.0f, 3.0f);
        EXPECT_NEAR(p.z, 7.0f, 1e-5f);
        float d = Vector2(p.x, p.y).Magnitude();
        EXPECT_GE(d, 1.0f - 1e-5f);
        EXPECT_LE(d, 3.0f + 1e-5f);
    }

    std::vector<Vector3> points = RandomExtensions::GenerateNonOverlappingPoints(5, Vector2(0, 10), Vector2(0, 10), 1.0f);
    ASSERT_EQ(points.size(), 5u);
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(points[i].y, 0.0f);
        // Two discs of radius 1 stay apart only if their centres are at least 2 apart.
        for (std::size_t j = i + 1; j < points.size(); ++j) EXPECT_GE(Vector3::Distance(points[i], points[j]), 2.0f);
    }
    // Radius 5 asks for centres 10 apart, but the unit square is only about 1.41 across its
    // diagonal, so no second point fits.
    std::vector<Vector3> crowded = RandomExtensions::GenerateNonOverlappingPoints(10, Vector2(0, 1), Vector2(0, 1), 5.0f);
    EXPECT_EQ(crowded.size(), 1u) << "a radius too large for the range leaves one point after 100 attempts";
}
