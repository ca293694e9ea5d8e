#include "game/GameScripts/Missions/Core/MissionKinds.h"

namespace {

const char* const GameKinds[] = {"AcceptChoiceMission", "AcceptQuestMission", "CollectQuestRewardMission",
                                 "EscortMission",       "GetExperienceMission", "QuestProgressMission",
                                 "RecruitMission",      "UpgradeSkillMission"};

bool IsGameKind(const std::string& name) {
    for (const char* kind : GameKinds) {
        if (name == kind) return true;
    }
    return false;
}

}  // namespace

MissionKinds& MissionKinds::Instance() {
    static MissionKinds kinds;
    return kinds;
}

MissionKinds::MissionKinds() {
    for (const char* kind : GameKinds) creators[kind] = nullptr;
}

void MissionKinds::Register(const std::string& name, Creator creator) { creators[name] = std::move(creator); }

void MissionKinds::Unregister(const std::string& name) {
    if (IsGameKind(name)) {
        creators[name] = nullptr;
    } else {
        creators.erase(name);
    }
}

const MissionKinds::Creator* MissionKinds::Find(const std::string& name) const {
    auto it = creators.find(name);
    return it == creators.end() || !it->second ? nullptr : &it->second;
}
