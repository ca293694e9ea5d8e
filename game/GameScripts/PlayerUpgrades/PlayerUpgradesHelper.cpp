#include "game/GameScripts/PlayerUpgrades/PlayerUpgradesHelper.h"

// Without an upgrades config there is nothing to buy.
Price PlayerUpgradesHelper::GetPriceNeededToBuyAllCurrentUpgrades() { return Price(); }
