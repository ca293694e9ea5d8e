#pragma once
#include <cstdint>
#include <string>

#include "engine/data/FieldVisitor.h"

// The designers' names of tutorials; loaded with the configs, read by no code.
enum class TutorialId : std::int32_t {
    UpgradeRecruitingSpeed = 0,
    UpgradeGangSize = 1,
    UpgradeMoveSpeed = 2,
};

inline constexpr std::int32_t TutorialIdCount = 3;

// The value's name; a value outside the enumeration shows its number.
std::string ToString(TutorialId id);

template <>
struct engine::EnumTraits<TutorialId> : engine::EnumRange<0, TutorialIdCount - 1> {};
