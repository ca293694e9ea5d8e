/*
 * Turns quest ids into text for log messages and the run summary.
 */
#include "game/GameScripts/Quests/QuestId.h"

std::string ToString(QuestId id) {
    // There is no default label, so a compiler that checks switches over enumerations can warn
    // when a new id has no case here.
    switch (id) {
        case QuestId::FirstRecruits: return "FirstRecruits";
        case QuestId::WomenRecruits: return "WomenRecruits";
        case QuestId::BoxersRecruits: return "BoxersRecruits";
        case QuestId::JanitorRecruits: return "JanitorRecruits";
        case QuestId::VillagersRecruits: return "VillagersRecruits";
        case QuestId::FakeAliensRecruits: return "FakeAliensRecruits";
        case QuestId::CowboysRecruits: return "CowboysRecruits";
        case QuestId::SoldiersDesertRecruits: return "SoldiersDesertRecruits";
        case QuestId::BeachVisitorsRecruits: return "BeachVisitorsRecruits";
        case QuestId::PolicemanRecruits: return "PolicemanRecruits";
        case QuestId::SkatersRecruits: return "SkatersRecruits";
        case QuestId::SwimmersRecruits: return "SwimmersRecruits";
        case QuestId::SharksRecruits: return "SharksRecruits";
    }
    // Reached by a value without a case, such as a number read from data: 13 gives "13".
    return std::to_string(static_cast<std::int32_t>(id));
}
