#pragma once
// A region of the map. Only its state enumeration is here so far: the saved region data records it.
#include <cstdint>
#include <string>

#include "engine/data/FieldVisitor.h"

class Area {
public:
    enum class AreaState : std::int32_t {
        Locked = 0,
        Unlocked = 1,
        Captured = 2,
    };
    static constexpr std::int32_t AreaStateCount = 3;
};

// The value's name; a value outside the enumeration shows its number.
std::string ToString(Area::AreaState state);

template <>
struct engine::EnumTraits<Area::AreaState> : engine::EnumRange<0, Area::AreaStateCount - 1> {};
