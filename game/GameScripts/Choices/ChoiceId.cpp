/*
 * Gives each ChoiceId a readable name for log messages, and falls back to the number for a value
 * without one.
 */
#include "game/GameScripts/Choices/ChoiceId.h"

std::string ToString(ChoiceId id) {
    // There is no default label, so a compiler that checks enum switches can point out a newly
    // added id that has no name here.
    switch (id) {
        case ChoiceId::None: return "None";
        case ChoiceId::Random: return "Random";
        case ChoiceId::Sequential: return "Sequential";
        case ChoiceId::BribeSenator: return "BribeSenator";
        case ChoiceId::SpreadingPropaganda: return "SpreadingPropaganda";
        case ChoiceId::SmugglingIntel: return "SmugglingIntel";
        case ChoiceId::DealingWithDoubleAgent: return "DealingWithDoubleAgent";
        case ChoiceId::PoliticalRallyInfluence: return "PoliticalRallyInfluence";
        case ChoiceId::GainingPowerfulAlly: return "GainingPowerfulAlly";
        case ChoiceId::SettingUpSpyNetwork: return "SettingUpSpyNetwork";
        case ChoiceId::BuyingOffJudge: return "BuyingOffJudge";
        case ChoiceId::ManipulatingMedia: return "ManipulatingMedia";
        case ChoiceId::FundingYourOperations: return "FundingYourOperations";
    }
    // Reached when no case matched: a value cast from 13 comes out as "13".
    return std::to_string(static_cast<std::int32_t>(id));
}
