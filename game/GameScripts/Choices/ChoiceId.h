#pragma once
#include <cstdint>
#include <string>

#include "engine/data/FieldVisitor.h"

// The choices offered to the player; Random and Sequential name the two ways of drawing from the pool.
enum class ChoiceId : std::int32_t {
    None = 0,
    Random = 1,
    Sequential = 2,
    BribeSenator = 3,
    SpreadingPropaganda = 4,
    SmugglingIntel = 5,
    DealingWithDoubleAgent = 6,
    PoliticalRallyInfluence = 7,
    GainingPowerfulAlly = 8,
    SettingUpSpyNetwork = 9,
    BuyingOffJudge = 10,
    ManipulatingMedia = 11,
    FundingYourOperations = 12,
};

inline constexpr std::int32_t ChoiceIdCount = 13;

// The value's name; a value outside the enumeration shows its number.
std::string ToString(ChoiceId id);

template <>
struct engine::EnumTraits<ChoiceId> : engine::EnumRange<0, ChoiceIdCount - 1> {};
