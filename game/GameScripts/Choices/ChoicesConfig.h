#pragma once
// The story events of the choice givers, by id; the key order is the order a sequential giver offers them.
#include "game/GameScripts/Choices/ChoiceConfig.h"
#include "game/GameScripts/Choices/ChoiceId.h"
#include "game/GameScripts/Configs/ConfigsContainerDictionary.h"

class ChoicesConfig : public ConfigsContainerDictionary<ChoiceConfig, ChoiceId> {
public:
    // A base class cannot name a nested type of its derived class, so the entry lives beside the config.
    using ChoiceConfig = ::ChoiceConfig;
};
