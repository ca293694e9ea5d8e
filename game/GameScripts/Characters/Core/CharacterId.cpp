/*
 * Gives each kind the name that log and error texts show, such as those of the spawn point and
 * CharactersConfig.
 */
#include "game/GameScripts/Characters/Core/CharacterId.h"

std::string ToString(CharacterId id) {
    // A new kind needs a case here, and CharacterIdCount must grow with it, because the enum's
    // declared range is derived from that count.
    switch (id) {
        case CharacterId::None: return "None";
        case CharacterId::Spy: return "Spy";
        case CharacterId::Diplomat: return "Diplomat";
        case CharacterId::Student: return "Student";
        case CharacterId::Girl: return "Girl";
        case CharacterId::Janitor: return "Janitor";
        case CharacterId::Boxer: return "Boxer";
        case CharacterId::Manipulator: return "Manipulator";
        case CharacterId::SoldierDesert: return "SoldierDesert";
        case CharacterId::AlienDude: return "AlienDude";
        case CharacterId::Cowboy: return "Cowboy";
        case CharacterId::Villager: return "Villager";
        case CharacterId::BeachWoman: return "BeachWoman";
        case CharacterId::Swimmer: return "Swimmer";
        case CharacterId::SkaterBoy: return "SkaterBoy";
        case CharacterId::Policeman: return "Policeman";
        case CharacterId::SharkMan: return "SharkMan";
    }
    // For example, 17 lies just past SharkMan and gives "17".
    return std::to_string(static_cast<std::int32_t>(id));
}
