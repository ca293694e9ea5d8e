#pragma once
#include <cstdint>
#include <string>

#include "engine/data/FieldVisitor.h"

// The particle effects the effects service hands out, one cached instance each.
enum class EffectsId : std::int32_t {
    Fireworks = 0,
    Smoke = 1,
    ConfettiBlast = 2,
    FireworkBlueBlast = 3,
    HealBurst = 4,
};

// The value's name; a value outside the enumeration shows its number.
std::string ToString(EffectsId id);

template <>
struct engine::EnumTraits<EffectsId> : engine::EnumRange<0, 4> {};
