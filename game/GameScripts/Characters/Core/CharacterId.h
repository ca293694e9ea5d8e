#pragma once
#include <cstdint>
#include <string>

#include "engine/data/FieldVisitor.h"

// The kind of a character, shared by the whole game (configs, backpack, gang, detection, quests).
enum class CharacterId : std::int32_t {
    None = 0,
    Spy = 1,
    Diplomat = 2,
    Student = 3,
    Girl = 4,
    Janitor = 5,
    Boxer = 6,
    Manipulator = 7,
    SoldierDesert = 8,
    AlienDude = 9,
    Cowboy = 10,
    Villager = 11,
    BeachWoman = 12,
    Swimmer = 13,
    SkaterBoy = 14,
    Policeman = 15,
    SharkMan = 16,
};

inline constexpr std::int32_t CharacterIdCount = 17;

// The value's name; a value outside the enumeration shows its number.
std::string ToString(CharacterId id);

template <>
struct engine::EnumTraits<CharacterId> : engine::EnumRange<0, CharacterIdCount - 1> {};
