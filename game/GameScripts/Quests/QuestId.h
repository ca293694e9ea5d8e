#pragma once
#include <cstdint>
#include <string>

#include "engine/data/FieldVisitor.h"

// The quests of the city; the saved quest data is keyed by them.
enum class QuestId : std::int32_t {
    FirstRecruits = 0,
    WomenRecruits = 1,
    BoxersRecruits = 2,
    JanitorRecruits = 3,
    VillagersRecruits = 4,
    FakeAliensRecruits = 5,
    CowboysRecruits = 6,
    SoldiersDesertRecruits = 7,
    BeachVisitorsRecruits = 8,
    PolicemanRecruits = 9,
    SkatersRecruits = 10,
    SwimmersRecruits = 11,
    SharksRecruits = 12,
};

inline constexpr std::int32_t QuestIdCount = 13;

// The value's name; a value outside the enumeration shows its number.
std::string ToString(QuestId id);

template <>
struct engine::EnumTraits<QuestId> : engine::EnumRange<0, QuestIdCount - 1> {};
