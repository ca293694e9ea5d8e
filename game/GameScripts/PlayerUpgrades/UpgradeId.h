#pragma once
#include <cstdint>
#include <string>

#include "engine/data/FieldVisitor.h"

// The spy's upgrades; every one has a saved level and an entry in the upgrades config.
enum class UpgradeId : std::int32_t {
    RecruitingSpeed = 0,
    BackpackSize = 1,
    MaxSimultaneousRecruitsCount = 2,
    MovementSpeed = 3,
    DisguiseStrength = 4,
    RecruitingRange = 5,
    MaxHealth = 6,
};

inline constexpr std::int32_t UpgradeIdCount = 7;

// The value's name; a value outside the enumeration shows its number.
std::string ToString(UpgradeId id);

template <>
struct engine::EnumTraits<UpgradeId> : engine::EnumRange<0, UpgradeIdCount - 1> {};
