#pragma once
#include <cstdint>
#include <string>

#include "engine/data/FieldVisitor.h"

enum class CurrencyId : std::int32_t {
    Bills = 0,
    Intel = 1,
    Gems = 2,
    Experience = 3,
};

// The value's name; a value outside the enumeration shows its number.
std::string ToString(CurrencyId id);

template <>
struct engine::EnumTraits<CurrencyId> : engine::EnumRange<0, 3> {};
