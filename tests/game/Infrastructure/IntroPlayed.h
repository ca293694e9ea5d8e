#pragma once
// A saved record whose intro was played, so that a boot goes from the curtain straight into play. Tests that
// are not about the first run start from it; call it after the data directory is in place.
#include "engine/storage/SaveStore.h"
#include "game/GameScripts/Infrastructure/Common/PlayerProgress.h"
#include "game/GameScripts/Services/PlayerProgressManager/PlayerProgressManager.h"

inline void SaveRecordWithIntroPlayed() {
    PlayerProgress saved(1);
    saved.IsIntroPlayed = true;
    engine::SaveStore::Default().Save(PlayerProgressManager::ProgressKey, saved);
}
