#pragma once
#include "engine/core/Ref.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"
#include "game/GameScripts/Services/PlayerProgressManager/IPlayerProgressManager.h"

class SaveLoadManager;

class PlayerProgressManager : public IPlayerProgressManager {
public:
    static constexpr const char* ProgressKey = "progress";

    ::PlayerProgress& PlayerProgress() override { return playerProgress; }
    void Clear() override;
    // Reads the record under ProgressKey (a new one when there is none) and repairs it.
    void Load() override;
    void Save() override;

private:
    INJECTION_ACCESS
    void Construct(engine::Ref<SaveLoadManager> manager) { saveLoadManager = manager; }

    // Gives every nested record that was absent from the stored record a new one, and every upgrade that the
    // stored upgrade list lacks an entry at level 1 (it was saved before that upgrade existed). Lists that
    // are present stay as stored otherwise.
    void FixPlayerProgress();

    ::PlayerProgress playerProgress{1};
    engine::Ref<SaveLoadManager> saveLoadManager;
};
