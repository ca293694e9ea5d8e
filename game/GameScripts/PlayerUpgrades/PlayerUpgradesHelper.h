#pragma once
// Answers questions about the upgrades from the upgrades config and the saved upgrade levels.
#include "game/GameScripts/Common/Price.h"
#include "game/GameScripts/Infrastructure/Services/IService.h"

class PlayerUpgradesHelper : public IService {
public:
    virtual ~PlayerUpgradesHelper() = default;

    // The sum, over every upgrade, of its price at its current level.
    virtual Price GetPriceNeededToBuyAllCurrentUpgrades();
};
