/*
 * Numbers the missions and gives the engine the range of valid numbers. A MissionId ties a config
 * to its saved steps, its analytics events and its lookup in MissionsConfig. The order of play is
 * the order of that config's list, not the order of these numbers.
 */
#pragma once
#include <cstdint>
#include <string>

#include "engine/data/FieldVisitor.h"

// The missions of the chain. The names are identifiers only: a mission's kind and place come from its config.
enum class MissionId : std::int32_t {
    // The values run from 0 without gaps, which the plain range at the end of the file relies on.
    // Each number is written out, so moving a line does not change the value of any other mission.
    FirstRecruiting = 0,
    FirstEscort = 1,
    UpgradeRecruitingSpeedLevel2 = 2,
    Quest1Accept = 3,
    Quest1Progress = 4,
    Quest1Reward = 5,
    Choice1Accept = 6,
    UpgradeBackpackLevel2 = 7,
    UpgradeMoveSpeedLevel2 = 8,
    Quest2Accept = 9,
    Quest2Progress = 10,
    Quest2Reward = 11,
    UpgradeRecruitingSpeedLevel3 = 12,
    QuestBoxersAccept = 13,
    QuestBoxersProgress = 14,
    QuestBoxersReward = 15,
    QuestJanitorsAccept = 16,
    QuestJanitorsProgress = 17,
    QuestJanitorsReward = 18,
    UpgradeBackpackLevel6 = 19,
    UpgradeMoveSpeedLevel6 = 20,
    Make6Upgrades = 21,
    Choice2Accept = 22,
    UpgradeHealthLevel2 = 23,
    UpgradeStealthLevel2 = 24,
    ReachLevel2 = 25,
    UpgradeRecruitingSpeedLevel10 = 26,
    QuestVillagersAccept = 27,
    QuestVillagersProgress = 28,
    QuestVillagersReward = 29,
    Make7Upgrades = 30,
    Choice3Accept = 31,
    UpgradeMoveSpeedLevel11 = 32,
    QuestFakeAliensAccept = 33,
    QuestFakeAliensProgress = 34,
    QuestFakeAliensReward = 35,
    Choice4Accept = 36,
    UpgradeHealthLevel5 = 37,
    QuestCowboysAccept = 38,
    QuestCowboysProgress = 39,
    QuestCowboysReward = 40,
    UpgradeRecruitRangeLevel10 = 41,
    QuestDesertSoldiersAccept = 42,
    QuestDesertSoldiersProgress = 43,
    QuestDesertSoldiersReward = 44,
    ReachLevel3 = 45,
    UpgradeRecruitingSpeedLevel20 = 46,
    QuestBeachVisitorAccept = 47,
    QuestBeachVisitorProgress = 48,
    QuestBeachVisitorReward = 49,
    Make8Upgrades = 50,
    Choice5Accept = 51,
    UpgradeDisguiseLevel10 = 52,
    QuestPolicemenAccept = 53,
    QuestPolicemenProgress = 54,
    QuestPolicemenReward = 55,
    Choice6Accept = 56,
    UpgradeMoveSpeedLevel20 = 57,
    QuestSkatersAccept = 58,
    QuestSkatersProgress = 59,
    QuestSkatersReward = 60,
    UpgradeMaxRecruitsLevel4 = 61,
    QuestSwimmersAccept = 62,
    QuestSwimmersProgress = 63,
    QuestSwimmersReward = 64,
    UpgradeHealthLevel15 = 65,
    QuestSharksAccept = 66,
    QuestSharksProgress = 67,
    QuestSharksReward = 68,
    // The highest value. A mission added after it takes 70, and MissionIdCount then becomes 71.
    ReachLevel4 = 69,
};

// One more than the last value, kept by hand: 70 gives the range 0 to 69 below. If it lagged
// behind a new value, that value would fall outside the range.
inline constexpr std::int32_t MissionIdCount = 70;

// The value's name; a value outside the enumeration shows its number.
std::string ToString(MissionId id);

template <>
struct engine::EnumTraits<MissionId> : engine::EnumRange<0, MissionIdCount - 1> {};
