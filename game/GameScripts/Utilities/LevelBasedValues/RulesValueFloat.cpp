/*
 * Gives access to the set's float rules as one vector, which SetRules replaces whole.
 */
#include "game/GameScripts/Utilities/LevelBasedValues/RulesValueFloat.h"

#include <utility>

std::vector<RuleFloat>& RulesValueFloat::Rules() { return rules; }
const std::vector<RuleFloat>& RulesValueFloat::Rules() const { return rules; }
void RulesValueFloat::SetRules(std::vector<RuleFloat> value) { rules = std::move(value); }
