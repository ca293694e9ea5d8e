#pragma once
#include <cstdint>
#include <string>

#include "engine/data/FieldVisitor.h"

// The events the game reports; the analytics events config gives each its extra parameters.
enum class AnalyticsEventId : std::int32_t { None = 0, LevelProgression = 1, MissionProgression = 2 };

// The value's name; a value outside the enumeration shows its number.
std::string ToString(AnalyticsEventId id);

template <>
struct engine::EnumTraits<AnalyticsEventId> : engine::EnumRange<0, 2> {};
