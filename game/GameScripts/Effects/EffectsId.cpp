/*
 * Names an effect id through a switch over the enumerators.
 */
#include "game/GameScripts/Effects/EffectsId.h"

std::string ToString(EffectsId id) {
    switch (id) {
        case EffectsId::Fireworks: return "Fireworks";
        case EffectsId::Smoke: return "Smoke";
        case EffectsId::ConfettiBlast: return "ConfettiBlast";
        case EffectsId::FireworkBlueBlast: return "FireworkBlueBlast";
        case EffectsId::HealBurst: return "HealBurst";
    }
    // A cast value such as 9 matches no case and comes back as "9".
    return std::to_string(static_cast<std::int32_t>(id));
}
