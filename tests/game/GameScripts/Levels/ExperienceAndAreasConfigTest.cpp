/*
 * Checks how experience amounts turn into levels, and how the regions' config turns levels into
 * capture thresholds. The first two tests build a bare ExperienceConfig and need no world. The
 * later ones load the content's configs through RegionsTest, so their expected numbers must follow
 * the content when it changes. Area::CaptureThreshold joins the two halves: it takes a region's
 * place in the progression and gives the total experience to reach.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "GameScripts/Levels/RegionsFixture.h"

namespace {

// One GetLevel call: steps holds the cost of each level rather than running totals, and
// afterAddValue is the cost of each level past the list.
struct LevelCase {
    std::vector<float> steps;
    float afterAddValue;
    float exp;
    std::int32_t level;
};

}  // namespace

TEST(ExperienceConfigLevels, WholeStepsCoveredByAnAmount) {
    // Running totals are 200, 1700 and 11700, so 1699 is still level 1 and 1700 is level 2. Past
    // the list each 20000 adds a level: 111700 = 11700 + 5 * 20000 gives 3 + 5 = 8.
    const std::vector<float> standard{200.0f, 1500.0f, 10000.0f};
    const LevelCase cases[] = {
        {standard, 20000.0f, 0.0f, 0},       {standard, 20000.0f, 199.0f, 0},    {standard, 20000.0f, 200.0f, 1},
        {standard, 20000.0f, 1699.0f, 1},    {standard, 20000.0f, 1700.0f, 2},   {standard, 20000.0f, 11699.0f, 2},
        {standard, 20000.0f, 11700.0f, 3},   {standard, 20000.0f, 31699.0f, 3},  {standard, 20000.0f, 31700.0f, 4},
        {standard, 20000.0f, 111700.0f, 8},  {standard, 20000.0f, -5.0f, 0},
        // Without a positive step beyond the list, the list's end is the last level.
        {standard, 0.0f, 1e9f, 3},           {standard, -100.0f, 50000.0f, 3},
        // No steps: every level costs afterAddValue.
        {{}, 100.0f, 250.0f, 2},             {{}, 0.0f, 250.0f, 0},
    };
    for (const LevelCase& c : cases) {
        ExperienceConfig config;
        config.SetExperiences(c.steps);
        config.SetAfterAddValue(c.afterAddValue);
        EXPECT_EQ(config.GetLevel(c.exp), c.level) << c.exp << " with " << c.steps.size() << " steps, after "
                                                    << c.afterAddValue;
    }
}

TEST(ExperienceConfigLevels, AccumulatedAmountsAndThePreviousStep) {
    // The steps are left at the class's defaults, which give the same totals of 200, 1700 and
    // 11700.
    ExperienceConfig config;
    config.SetAfterAddValue(20000.0f);
    const std::vector<std::pair<std::int32_t, std::pair<float, float>>> cases = {
        {-1, {0.0f, 0.0f}},       {0, {0.0f, 0.0f}},        {1, {200.0f, 0.0f}},
        {2, {1700.0f, 200.0f}},   {3, {11700.0f, 1700.0f}}, {4, {31700.0f, 11700.0f}},
    };
    for (const auto& [level, expected] : cases) {
        // Starts at a value no case expects, so levels -1 and 0 prove that the out parameter is
        // written even when the total is zero.
        float previous = -1.0f;
        EXPECT_EQ(config.GetAccumulatedExp(level, previous), expected.first) << level;
        EXPECT_EQ(previous, expected.second) << level;
        EXPECT_EQ(config.GetAccumulatedExp(level), expected.first) << level;
    }
    // Emptying the list keeps afterAddValue, so level 3 costs 3 * 20000.
    config.SetExperiences({});
    EXPECT_EQ(config.GetAccumulatedExp(3), 60000.0f);
}

class AreasConfigTest : public RegionsTest {};

TEST_F(AreasConfigTest, TheContentListsTheSevenRegionsInCaptureOrderWithTheirThresholds) {
    const AreaId order[] = {AreaId::Arizona,   AreaId::Utah,     AreaId::California, AreaId::Nevada,
                            AreaId::NewMexico, AreaId::Colorado, AreaId::Texas};
    const float thresholds[] = {4000.0f, 19000.0f, 79000.0f, 279000.0f, 479000.0f, 679000.0f, 879000.0f};
    ASSERT_EQ(areas->Configs().size(), 7u);
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(areas->Configs()[i].Id, order[i]);
        EXPECT_EQ(areas->GetAreaNumber(order[i]), static_cast<std::int32_t>(i) + 1);
        EXPECT_EQ(Area::CaptureThreshold(*configs, order[i]), thresholds[i]) << ToString(order[i]);
        // The last region has no successor and answers None.
        EXPECT_EQ(areas->GetNextAreaConfig(order[i]), i + 1 < 7 ? order[i + 1] : AreaId::None);
    }
    EXPECT_EQ(areas->MaxAreasCount, 7);
    EXPECT_EQ(areas->EnemyColor, engine::Color(0.9f, 0.3f, 0.25f, 0.35f));
    EXPECT_EQ(areas->AllyColor, engine::Color(0.25f, 0.55f, 1.0f, 0.35f));
    EXPECT_EQ(experience->Description(), "<sprite=3> {0}");
}

TEST_F(AreasConfigTest, ARegionMissingFromTheListIsCapturedAtTheFirstStep) {
    // Replaces the whole list in the config that CaptureThreshold reads too, so Arizona drops from
    // 4000 to the total of level 1, which is 200.
    areas->SetConfigs({AreasConfig::AreaConfig{AreaId::Utah}});
    EXPECT_EQ(areas->GetConfig(AreaId::Arizona), nullptr);
    EXPECT_EQ(areas->GetAreaNumber(AreaId::Arizona), 0);
    EXPECT_EQ(areas->GetNextAreaConfig(AreaId::Arizona), AreaId::None);
    EXPECT_EQ(areas->GetExpLevelToCapture(AreaId::Arizona), 1);
    EXPECT_EQ(areas->GetExpLevelToUnlock(AreaId::Arizona), 0);
    EXPECT_EQ(Area::CaptureThreshold(*configs, AreaId::Arizona), 200.0f);
    ASSERT_NE(areas->GetConfig(AreaId::Utah), nullptr);
    EXPECT_EQ(areas->GetConfig(AreaId::Utah)->Id, AreaId::Utah);
}
