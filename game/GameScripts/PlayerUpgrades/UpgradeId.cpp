/*
 * Gives the name of an upgrade id for use in messages.
 */
#include "game/GameScripts/PlayerUpgrades/UpgradeId.h"

std::string ToString(UpgradeId id) {
    switch (id) {
        case UpgradeId::RecruitingSpeed: return "RecruitingSpeed";
        case UpgradeId::BackpackSize: return "BackpackSize";
        case UpgradeId::MaxSimultaneousRecruitsCount: return "MaxSimultaneousRecruitsCount";
        case UpgradeId::MovementSpeed: return "MovementSpeed";
        case UpgradeId::DisguiseStrength: return "DisguiseStrength";
        case UpgradeId::RecruitingRange: return "RecruitingRange";
        case UpgradeId::MaxHealth: return "MaxHealth";
    }
    // Reached only by a value that no case names: 9, for example, comes out as "9". A new upgrade
    // needs its own case above.
    return std::to_string(static_cast<std::int32_t>(id));
}
