#pragma once
#include <cstdint>
#include <string>

#include "engine/data/FieldVisitor.h"

// The regions of the map, in their order of declaration (the capture order is the areas config's).
enum class AreaId : std::int32_t {
    None = 0,
    Arizona = 1,
    Utah = 2,
    California = 3,
    Nevada = 4,
    NewMexico = 5,
    Colorado = 6,
    Texas = 7,
};

inline constexpr std::int32_t AreaIdCount = 8;

// The value's name; a value outside the enumeration shows its number.
std::string ToString(AreaId id);

template <>
struct engine::EnumTraits<AreaId> : engine::EnumRange<0, AreaIdCount - 1> {};
