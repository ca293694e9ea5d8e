#pragma once
#include "game/GameScripts/Utilities/LevelBasedValues/RuleValue.h"

// A rule of floats, computed in single precision.
class RuleFloat : public RuleValue<float> {
protected:
    float EvaluateLinear(std::int32_t level, std::int32_t fromLevel) const override;
    float EvaluateCurve(std::int32_t level, std::int32_t fromLevel) const override;
    // Not clamped: the easing extrapolates past the rule's last level.
    float EvaluateEasing(std::int32_t level, std::int32_t fromLevel) const override;
    float EvaluateExponentialFormula(std::int32_t level) const override;
    float EvaluateLinearFormula(std::int32_t level) const override;
    float EvaluateIncrement(std::int32_t level) const override;
};
