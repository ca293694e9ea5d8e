/*
 * Loads, repairs and saves the player's record, which it keeps by value in memory. Load takes the
 * stored record through SaveLoadManager and then runs FixPlayerProgress, so that later code can
 * dereference the nested records repaired there. Save hands the record back under the same key.
 * Without a SaveLoadManager, Load falls back to a level 1 record and Save writes nothing, each
 * with an error in the log.
 */
#include "game/GameScripts/Services/PlayerProgressManager/PlayerProgressManager.h"

#include <memory>
#include <string_view>

#include "engine/events/Log.h"
#include "game/GameScripts/Services/SaveLoadManager/SaveLoadManager.h"

namespace {

template <class R>
void Repair(std::shared_ptr<R>& record, std::string_view name) {
    if (record) return;
    engine::Log::Warning("PlayerProgressManager: the saved record \"{}\" had no {}; it starts anew.",
                         PlayerProgressManager::ProgressKey, name);
    record = std::make_shared<R>();
}

}  // namespace

// Assigned into the same object, so a reference taken from PlayerProgress() stays valid; pointers
// taken earlier to its nested records do not follow to the new ones.
void PlayerProgressManager::Clear() { playerProgress = ::PlayerProgress(1); }

void PlayerProgressManager::Load() {
    if (!saveLoadManager) {
        engine::Log::Error("PlayerProgressManager::Load: no SaveLoadManager was given; the player starts anew.");
        playerProgress = ::PlayerProgress(1);
        return;
    }
    playerProgress = saveLoadManager->Load(ProgressKey, ::PlayerProgress(1));
    FixPlayerProgress();
}

void PlayerProgressManager::FixPlayerProgress() {
    Repair(playerProgress.Currencies, "Currencies");
    Repair(playerProgress.PlayerUpgrades, "PlayerUpgrades");
    Repair(playerProgress.Quests, "Quests");
    Repair(playerProgress.Backpack, "Backpack");
    Repair(playerProgress.Choices, "Choices");
    Repair(playerProgress.Areas, "Areas");
    Repair(playerProgress.Missions, "Missions");
    Repair(playerProgress.CamoSkill, "CamoSkill");

    // PlayerUpgrades can be dereferenced here only because its repair above has already run.
    auto& upgrades = playerProgress.PlayerUpgrades->UpgradesData;
    for (std::int32_t i = 0; i < UpgradeIdCount; ++i) {
        auto id = static_cast<UpgradeId>(i);
        // Ids are taken to run from 0 to UpgradeIdCount - 1. If the list holds 0 and 2 of three
        // ids, only 1 is added, behind the others, so the list's order need not follow the ids.
        if (playerProgress.PlayerUpgrades->GetUpgradeLevel(id)) continue;
        engine::Log::Warning("PlayerProgressManager: the saved upgrades had no level for {}; it starts at level 1.",
                             ToString(id));
        upgrades.push_back(std::make_shared<::PlayerProgress::PlayerUpgradesData::UpgradeData>(id));
    }
}

void PlayerProgressManager::Save() {
    if (!saveLoadManager) {
        engine::Log::Error("PlayerProgressManager::Save: no SaveLoadManager was given; the record was not written.");
        return;
    }
    saveLoadManager->Save(ProgressKey, playerProgress);
}

REGISTER_INJECTION(PlayerProgressManager, void)
