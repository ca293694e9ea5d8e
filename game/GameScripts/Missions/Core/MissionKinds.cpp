/*
 * Maps a kind's name to a function that builds the mission from its config. The one shared table
 * starts with the game's kinds; Register overwrites an entry, Unregister restores the start-up
 * state, and Find hands out the creator.
 */
#include "game/GameScripts/Missions/Core/MissionKinds.h"

#include "game/GameScripts/Missions/Missions/AcceptChoiceMission.h"
#include "game/GameScripts/Missions/Missions/EscortMission.h"
#include "game/GameScripts/Missions/Missions/GetExperienceMission.h"
#include "game/GameScripts/Missions/Missions/QuestMissions.h"
#include "game/GameScripts/Missions/Missions/RecruitMission.h"
#include "game/GameScripts/Missions/Missions/UpgradeSkillMission.h"

namespace {

// The config is passed on as its base type, and kinds such as EscortMission downcast it unchecked,
// so a config's ScriptName must name the kind made for its class.
template <class Kind>
MissionKinds::Creator CreatorOf() {
    return [](MissionConfig& config) -> std::shared_ptr<Mission> { return std::make_shared<Kind>(config); };
}

// The game's kinds.
std::map<std::string, MissionKinds::Creator> GameKinds() {
    return {{"AcceptChoiceMission", CreatorOf<AcceptChoiceMission>()},
            {"AcceptQuestMission", CreatorOf<AcceptQuestMission>()},
            {"CollectQuestRewardMission", CreatorOf<CollectQuestRewardMission>()},
            {"EscortMission", CreatorOf<EscortMission>()},
            {"GetExperienceMission", CreatorOf<GetExperienceMission>()},
            {"QuestProgressMission", CreatorOf<QuestProgressMission>()},
            {"RecruitMission", CreatorOf<RecruitMission>()},
            {"UpgradeSkillMission", CreatorOf<UpgradeSkillMission>()}};
}

}  // namespace

MissionKinds& MissionKinds::Instance() {
    static MissionKinds kinds;
    return kinds;
}

MissionKinds::MissionKinds() {
    creators = GameKinds();
}

void MissionKinds::Register(const std::string& name, Creator creator) { creators[name] = std::move(creator); }

void MissionKinds::Unregister(const std::string& name) {
    // A fresh copy of the start-up table decides: a replaced "RecruitMission" gets the game's
    // creator back, while a name unknown to the game is erased.
    auto game = GameKinds();
    if (game.count(name)) {
        creators[name] = game[name];
    } else {
        creators.erase(name);
    }
}

// An empty creator counts as not found, so a returned pointer can be called. It points into the
// map and must not be kept past Unregister of that name.
const MissionKinds::Creator* MissionKinds::Find(const std::string& name) const {
    auto it = creators.find(name);
    return it == creators.end() || !it->second ? nullptr : &it->second;
}
