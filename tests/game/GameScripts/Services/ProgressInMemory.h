#pragma once
// The saved record in memory only: a progress service for tests that never touch the save store.
#include "game/GameScripts/Services/PlayerProgressManager/IPlayerProgressManager.h"

struct ProgressInMemory : IPlayerProgressManager {
    ::PlayerProgress progress{1};
    ::PlayerProgress& PlayerProgress() override { return progress; }
    void Clear() override { progress = ::PlayerProgress(1); }
    void Load() override {}
    void Save() override {}
};
