/*
 * Stores a list of RulePrice and serves it through the overrides that RulesValue declares, so code
 * holding the base can read or replace it.
 */
#pragma once
#include <vector>

#include "game/GameScripts/Utilities/LevelBasedValues/RulePrice.h"
#include "game/GameScripts/Utilities/LevelBasedValues/RulesValue.h"

class RulesValuePrice : public RulesValue<Price, RulePrice> {
public:
    std::vector<RulePrice>& Rules() override;
    const std::vector<RulePrice>& Rules() const override;
    void SetRules(std::vector<RulePrice> value) override;

private:
    std::vector<RulePrice> rules;
};
