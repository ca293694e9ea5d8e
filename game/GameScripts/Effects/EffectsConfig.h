#pragma once
// The template of each effect, by id, in the designers' order (the order of the start-up prewarm).
#include "game/GameScripts/Configs/ConfigsContainerDictionary.h"
#include "game/GameScripts/Effects/EffectConfig.h"
#include "game/GameScripts/Effects/EffectsId.h"

class EffectsConfig : public ConfigsContainerDictionary<EffectConfig, EffectsId> {
public:
    // A base class cannot name a nested type of its derived class, so the entry lives beside the config.
    using EffectConfig = ::EffectConfig;
};
