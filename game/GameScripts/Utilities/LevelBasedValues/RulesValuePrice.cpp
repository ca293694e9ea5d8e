/*
 * Accessors return the stored vector itself, not a copy; SetRules moves its by-value argument in,
 * replacing all rules.
 */
#include "game/GameScripts/Utilities/LevelBasedValues/RulesValuePrice.h"

#include <utility>

std::vector<RulePrice>& RulesValuePrice::Rules() { return rules; }
const std::vector<RulePrice>& RulesValuePrice::Rules() const { return rules; }
void RulesValuePrice::SetRules(std::vector<RulePrice> value) { rules = std::move(value); }
