#pragma once
#include <cstdint>
#include <string>

#include "engine/data/FieldVisitor.h"

// The kinds of direction marker on the spy: to the base, to an accepted quest's target, to an available
// quest's giver and to a choice giver.
enum class IndicatorId : std::int32_t {
    Home = 0,
    Quest = 1,
    ToQuest = 2,
    ToChoice = 3,
};

inline constexpr std::int32_t IndicatorIdCount = 4;

// The value's name; a value outside the enumeration shows its number.
std::string ToString(IndicatorId id);

template <>
struct engine::EnumTraits<IndicatorId> : engine::EnumRange<0, IndicatorIdCount - 1> {};
