#pragma once
#include "game/GameScripts/Common/Price.h"
#include "game/GameScripts/Utilities/LevelBasedValues/RuleValue.h"

// A rule of prices. Every result is a new price, so no caller can change the designers' ValueMin through it.
// Blends truncate toward zero and never go below ValueMin.
class RulePrice : public RuleValue<Price> {
protected:
    Price EvaluateLinear(std::int32_t level, std::int32_t fromLevel) const override;
    Price EvaluateCurve(std::int32_t level, std::int32_t fromLevel) const override;
    Price EvaluateEasing(std::int32_t level, std::int32_t fromLevel) const override;
    // Each amount truncated once.
    Price EvaluateExponentialFormula(std::int32_t level) const override;
    // Two products, each amount truncated after each.
    Price EvaluateLinearFormula(std::int32_t level) const override;
    // Only Bills grows: ValueMin + Bills trunc(Multiplier x level).
    Price EvaluateIncrement(std::int32_t level) const override;
};
