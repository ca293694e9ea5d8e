#include "game/GameScripts/Levels/Area.h"

std::string ToString(Area::AreaState state) {
    switch (state) {
        case Area::AreaState::Locked: return "Locked";
        case Area::AreaState::Unlocked: return "Unlocked";
        case Area::AreaState::Captured: return "Captured";
    }
    return std::to_string(static_cast<std::int32_t>(state));
}
