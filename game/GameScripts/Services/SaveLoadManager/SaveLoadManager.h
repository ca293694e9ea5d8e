#pragma once
// The game's access to the save store, and the moment of saving: the loss of focus, which is the last moment
// a phone gives an app before it may stop it.
#include <filesystem>
#include <string>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/storage/SaveStore.h"
#include "game/GameScripts/Infrastructure/Services/IService.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"

class GameStateMachine;
class IPlayerProgressManager;
class ServicesLocator;

class SaveLoadManager : public engine::Behaviour, public IService {
public:
    // Writes the value under the key into the save store's default file; false, logged with the key and the
    // file, when it did not reach the disk.
    // After ClearAllSaves nothing is written for the rest of the run; the skip is logged and is no failure.
    template <class T>
    bool Save(const std::string& key, const T& value) {
        if (SkipsSaving(key.c_str())) return true;
        engine::SaveStore& store = engine::SaveStore::Default();
        if (store.Save(key, value)) return true;
        ReportFailedSave(key, store.Path());
        return false;
    }
    // The value stored under the key, or the default when the key is absent.
    template <class T>
    T Load(const std::string& key, T defaultValue) {
        return engine::SaveStore::Default().Load(key, std::move(defaultValue));
    }

    // Deletes the save file and every preference, and starts a new record in memory. Nothing is saved for the
    // rest of the run: the next loss of focus would write a fresh record carrying this run's state (the spy's
    // place, say), so the next run would not be a first run.
    void ClearAllSaves();
    bool AreSavesCleared() const { return savesCleared; }

    // Losing focus saves every saveable, unless start-up is still initialising (nothing is complete then).
    void OnApplicationFocus(bool hasFocus) override;
    // Whether the last save on a loss of focus fell short: a write that did not reach the disk, or no services
    // to save with. The desktop front end raises the loss of focus before it quits, so this is the run's last
    // save; a start-up still initialising saves nothing and fails nothing.
    bool LastFocusSaveFailed() const { return lastFocusSaveFailed; }

private:
    INJECTION_ACCESS
    void Construct(engine::Ref<ServicesLocator> locator, IPlayerProgressManager* progressManager,
                   engine::Ref<GameStateMachine> machine);
    void ReportFailedSave(const std::string& key, const std::filesystem::path& file);
    // Whether saves were cleared this run; logs the skipped write.
    bool SkipsSaving(const char* what) const;

    engine::Ref<ServicesLocator> servicesLocator;
    IPlayerProgressManager* playerProgressManager = nullptr;
    engine::Ref<GameStateMachine> gameStateMachine;
    int failedSaves = 0;
    bool lastFocusSaveFailed = false;
    bool savesCleared = false;
};
