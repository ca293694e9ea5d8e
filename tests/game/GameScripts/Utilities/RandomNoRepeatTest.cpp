/*
 * Checks a random sequence that uses up its numbers before starting over, and the saved form that
 * lets it resume. Draws go through the engine's shared random generator, so the tests seed it
 * before they compare runs. The saved form is a flat list with the numbers still to come, a
 * separator, then those already drawn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "engine/events/Exceptions.h"
#include "engine/time/Random.h"
#include "game/GameScripts/Utilities/RandomNoRepeat.h"

namespace {

std::vector<std::int32_t> Draw(RandomNoRepeat& sequence, int count) {
    std::vector<std::int32_t> drawn;
    for (int i = 0; i < count; ++i) drawn.push_back(sequence.GetNext());
    return drawn;
}

}  // namespace

TEST(RandomNoRepeat, EveryCycleDrawsEachNumberOnceAndNeverTheSameTwiceInARow) {
    for (std::uint32_t seed : {1u, 2u, 77u, 1234u}) {
        engine::Random::InitState(seed);
        RandomNoRepeat sequence(std::vector<std::int32_t>{10, 20, 30, 40, 50});
        std::vector<std::int32_t> all;
        for (int cycle = 0; cycle < 6; ++cycle) {
            // Count stays at 5 while numbers are drawn, so one call takes exactly one cycle;
            // sorting removes the random order before comparing.
            std::vector<std::int32_t> drawn = Draw(sequence, sequence.Count());
            std::sort(drawn.begin(), drawn.end());
            EXPECT_EQ(drawn, (std::vector<std::int32_t>{10, 20, 30, 40, 50})) << "seed " << seed;
        }
        engine::Random::InitState(seed);
        RandomNoRepeat again(5);
        // Forty draws are eight cycles of five, so the search for equal neighbours also covers the
        // seven joints between cycles.
        std::vector<std::int32_t> run = Draw(again, 40);
        EXPECT_EQ(std::adjacent_find(run.begin(), run.end()), run.end()) << "seed " << seed;
        EXPECT_EQ(again.Count(), 5);
    }
}

TEST(RandomNoRepeat, SavedFormHoldsBothListsAroundTheSeparator) {
    engine::Random::InitState(9);
    RandomNoRepeat sequence(3);
    std::vector<std::int32_t> fresh = sequence.GetSaveData();
    ASSERT_EQ(fresh.size(), 4u);
    EXPECT_EQ(fresh.back(), RandomNoRepeat::Separator);

    std::int32_t first = sequence.GetNext();
    std::vector<std::int32_t> saved = sequence.GetSaveData();
    ASSERT_EQ(saved.size(), 4u);
    EXPECT_EQ(saved[2], RandomNoRepeat::Separator);
    EXPECT_EQ(saved[3], first);

    // A restored sequence draws what the original would have drawn.
    RandomNoRepeat restored(&saved, 99);
    EXPECT_EQ(restored.GetSaveData(), saved);
    // Both runs start from the same seed, and seven draws go through the two numbers left and two
    // refills.
    engine::Random::InitState(5);
    std::vector<std::int32_t> expected = Draw(sequence, 7);
    engine::Random::InitState(5);
    EXPECT_EQ(Draw(restored, 7), expected);

    RandomNoRepeat fallback(nullptr, std::vector<std::int32_t>{4, 5});
    EXPECT_EQ(fallback.Count(), 2);
    fallback.LoadSaveData(nullptr);
    EXPECT_EQ(fallback.Count(), 2);
}

TEST(RandomNoRepeat, SingleNumberRepeatsAndEmptyOrNegativeAreErrors) {
    // With one number there is no other to choose, so the rule against repeats gives way.
    RandomNoRepeat one(std::vector<std::int32_t>{7});
    EXPECT_EQ(Draw(one, 3), (std::vector<std::int32_t>{7, 7, 7}));

    RandomNoRepeat empty(0);
    EXPECT_EQ(empty.Count(), 0);
    EXPECT_EQ(empty.GetSaveData(), (std::vector<std::int32_t>{RandomNoRepeat::Separator}));
    EXPECT_THROW(empty.GetNext(), engine::InvalidOperationException);
    EXPECT_THROW(RandomNoRepeat(-1), engine::ArgumentOutOfRangeException);
}
