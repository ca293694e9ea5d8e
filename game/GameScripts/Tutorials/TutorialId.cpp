/*
 * Gives each enumerator its own spelling; a value that matches no case leaves the switch and
 * becomes its number, as 7 gives "7".
 */
#include "game/GameScripts/Tutorials/TutorialId.h"

std::string ToString(TutorialId id) {
    switch (id) {
        case TutorialId::UpgradeRecruitingSpeed: return "UpgradeRecruitingSpeed";
        case TutorialId::UpgradeGangSize: return "UpgradeGangSize";
        case TutorialId::UpgradeMoveSpeed: return "UpgradeMoveSpeed";
    }
    return std::to_string(static_cast<std::int32_t>(id));
}
