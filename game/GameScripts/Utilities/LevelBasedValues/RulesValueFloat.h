/*
 * Stores a list of RuleFloat and hands it to the RulesValue base through overridden accessors; the
 * mutable one allows editing in place.
 */
#pragma once
#include <vector>

#include "game/GameScripts/Utilities/LevelBasedValues/RuleFloat.h"
#include "game/GameScripts/Utilities/LevelBasedValues/RulesValue.h"

class RulesValueFloat : public RulesValue<float, RuleFloat> {
public:
    std::vector<RuleFloat>& Rules() override;
    const std::vector<RuleFloat>& Rules() const override;
    void SetRules(std::vector<RuleFloat> value) override;

private:
    std::vector<RuleFloat> rules;
};
