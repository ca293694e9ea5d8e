#pragma once
// A quest of the city. Only its state enumeration is here so far: the saved quest data records it.
#include <cstdint>
#include <string>

#include "engine/data/FieldVisitor.h"

class Quest {
public:
    enum class State : std::int32_t {
        Locked = 0,
        Available = 1,
        Accepted = 2,
        Completed = 3,
        Finished = 4,
    };
    static constexpr std::int32_t StateCount = 5;
};

// The value's name; a value outside the enumeration shows its number.
std::string ToString(Quest::State state);

template <>
struct engine::EnumTraits<Quest::State> : engine::EnumRange<0, Quest::StateCount - 1> {};
