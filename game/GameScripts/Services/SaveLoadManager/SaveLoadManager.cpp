/*
 * Saves the game when the application loses focus, and can delete the saves for the rest of the
 * run. OnApplicationFocus asks the locator to save the services' data, and a service such as
 * PlayerProgressManager comes back through Save. A write that fails there goes to
 * ReportFailedSave, whose count tells OnApplicationFocus how the round went. ClearAllSaves sets
 * savesCleared, which SkipsSaving checks before a write.
 */
#include "game/GameScripts/Services/SaveLoadManager/SaveLoadManager.h"

#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "engine/storage/Preferences.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Infrastructure/States/GameStateMachine.h"
#include "game/GameScripts/Infrastructure/States/InitializationState.h"
#include "game/GameScripts/Services/PlayerProgressManager/IPlayerProgressManager.h"

void SaveLoadManager::Construct(engine::Ref<ServicesLocator> locator, IPlayerProgressManager* progressManager,
                                engine::Ref<GameStateMachine> machine) {
    servicesLocator = locator;
    playerProgressManager = progressManager;
    gameStateMachine = machine;
}

void SaveLoadManager::ClearAllSaves() {
    engine::SaveStore::Default().DeleteFile();
    engine::Preferences::Default().DeleteFile();
    // Deleting the files is not enough, since the record in memory would still hold the old
    // progress.
    if (playerProgressManager) playerProgressManager->Clear();
    savesCleared = true;
    engine::Log::Error("Saves are deleted!");
}

bool SaveLoadManager::SkipsSaving(const char* what) const {
    if (!savesCleared) return false;
    engine::Log::Info("SaveLoadManager '{}': saves were deleted this run, {} is not saved.", Name(), what);
    return true;
}

void SaveLoadManager::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) return;
    if (!servicesLocator || !gameStateMachine) {
        lastFocusSaveFailed = true;
        engine::Log::Error("SaveLoadManager '{}': nothing was saved on the loss of focus, it has no {}.", Name(),
                           servicesLocator ? "game state machine" : "services locator");
        return;
    }
    // Cleared before the skips below, so a loss of focus that saves nothing on purpose does not
    // keep an earlier failure.
    lastFocusSaveFailed = false;
    if (gameStateMachine->IsCurrent<InitializationState>() || SkipsSaving("the game")) return;
    // The count runs over the whole run, so only its growth matters: 2 before and 3 after means
    // this round failed, while 2 and 2 means it did not. Only failures reported before
    // SaveAllServicesData returns are seen.
    int failedBefore = failedSaves;
    servicesLocator->SaveAllServicesData();
    lastFocusSaveFailed = failedSaves > failedBefore;
}

void SaveLoadManager::ReportFailedSave(const std::string& key, const std::filesystem::path& file) {
    ++failedSaves;
    engine::Log::Error("SaveLoadManager '{}': \"{}\" was not saved to \"{}\".",
                       Name(), key, file.string());
}

REGISTER_INJECTION(SaveLoadManager, void)
ENGINE_REGISTER_TYPE(SaveLoadManager, "SaveLoadManager", "Behaviour")
