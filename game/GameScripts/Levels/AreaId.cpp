/*
 * Turns region ids into text through a switch that has no default, so a number outside the
 * enumeration falls past it: 9 becomes "9".
 */
#include "game/GameScripts/Levels/AreaId.h"

std::string ToString(AreaId id) {
    switch (id) {
        case AreaId::None: return "None";
        case AreaId::Arizona: return "Arizona";
        case AreaId::Utah: return "Utah";
        case AreaId::California: return "California";
        case AreaId::Nevada: return "Nevada";
        case AreaId::NewMexico: return "NewMexico";
        case AreaId::Colorado: return "Colorado";
        case AreaId::Texas: return "Texas";
    }
    return std::to_string(static_cast<std::int32_t>(id));
}
