#pragma once
// The seven upgrades' entries, by id, in the designers' order.
#include "game/GameScripts/Configs/ConfigsContainerDictionary.h"
#include "game/GameScripts/PlayerUpgrades/UpgradeConfig.h"
#include "game/GameScripts/PlayerUpgrades/UpgradeId.h"

class PlayerUpgradesConfig : public ConfigsContainerDictionary<UpgradeConfig, UpgradeId> {
public:
    // A base class cannot name a nested type of its derived class, so the entry lives beside the config.
    using UpgradeConfig = ::UpgradeConfig;
};
