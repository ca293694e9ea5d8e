#pragma once
#include "game/GameScripts/Infrastructure/Common/PlayerProgress.h"
#include "game/GameScripts/Infrastructure/Services/ISaveable.h"
#include "game/GameScripts/Infrastructure/Services/IService.h"

// Holds the player's record in memory for the whole run; reads it at start-up and writes it last of all
// the saveables.
class IPlayerProgressManager : public IService, public ISaveable {
public:
    virtual ::PlayerProgress& PlayerProgress() = 0;
    // A new record (level 1) in memory in place of the old one; nothing is written.
    virtual void Clear() = 0;

    SaveRound SaveOrder() const final { return SaveRound::WritesRecord; }
};
