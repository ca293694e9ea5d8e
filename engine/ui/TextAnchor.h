#pragma once
// Nine-way alignment, read row by row from the upper left.
#include <cstdint>

#include "engine/data/FieldVisitor.h"

namespace engine {

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8
};

template <>
struct EnumTraits<TextAnchor> : EnumRange<0, 8> {};

}  // namespace engine
