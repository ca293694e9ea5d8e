/*
 * Names the indicator kinds by a switch without a default; a value matching no case goes on to the
 * number.
 */
#include "game/GameScripts/Indicators/IndicatorId.h"

std::string ToString(IndicatorId id) {
    switch (id) {
        case IndicatorId::Home: return "Home";
        case IndicatorId::Quest: return "Quest";
        case IndicatorId::ToQuest: return "ToQuest";
        case IndicatorId::ToChoice: return "ToChoice";
    }
    return std::to_string(static_cast<std::int32_t>(id));
}
