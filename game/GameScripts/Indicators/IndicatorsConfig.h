#pragma once
// The indicator kinds' templates, by id.
#include "game/GameScripts/Configs/ConfigsContainerDictionary.h"
#include "game/GameScripts/Indicators/IndicatorConfig.h"
#include "game/GameScripts/Indicators/IndicatorId.h"

class IndicatorsConfig : public ConfigsContainerDictionary<IndicatorConfig, IndicatorId> {
public:
    // A base class cannot name a nested type of its derived class, so the entry lives beside the config.
    using IndicatorConfig = ::IndicatorConfig;
};
