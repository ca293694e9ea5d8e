#pragma once
#include <cstdint>
#include <string>

#include "engine/data/FieldVisitor.h"

// The role of a virtual camera; the camera service selects cameras by it.
enum class VirtualCameraId : std::int32_t {
    Player = 0,
    Quest = 1,
    Map = 2,
    Area = 3,
};

// The value's name; a value outside the enumeration shows its number.
std::string ToString(VirtualCameraId id);

template <>
struct engine::EnumTraits<VirtualCameraId> : engine::EnumRange<0, 3> {};
