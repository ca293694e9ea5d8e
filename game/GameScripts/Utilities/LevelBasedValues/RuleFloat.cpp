/*
 * Computes a float rule's value for the calculation types that RuleValue::Evaluate passes on;
 * blends use the normalized level, formulas the absolute one.
 */
#include "game/GameScripts/Utilities/LevelBasedValues/RuleFloat.h"

#include <cmath>

#include "engine/math/Math.h"

float RuleFloat::EvaluateLinear(std::int32_t level, std::int32_t fromLevel) const {
    return ValueMin + (ValueMax - ValueMin) * engine::Math::Clamp01(GetNormalizedLevel(level, fromLevel));
}

float RuleFloat::EvaluateCurve(std::int32_t level, std::int32_t fromLevel) const {
    float c = ValueCurve.Evaluate(GetNormalizedLevel(level, fromLevel));
    // Clamps the curve's output, not its input, so a curve that overshoots 1 still stops at
    // ValueMax.
    return ValueMin + (ValueMax - ValueMin) * engine::Math::Clamp01(c);
}

float RuleFloat::EvaluateEasing(std::int32_t level, std::int32_t fromLevel) const {
    return EasingFunction::Evaluate(ValueEasing, ValueMin, ValueMax, GetNormalizedLevel(level, fromLevel));
}

float RuleFloat::EvaluateExponentialFormula(std::int32_t level) const {
    // ValueMin 10, Multiplier 2 and LevelOffset 1 give 10 at level 1 and 40 at level 3.
    return ValueMin * std::pow(static_cast<float>(Multiplier), static_cast<float>(level) - static_cast<float>(LevelOffset));
}

float RuleFloat::EvaluateLinearFormula(std::int32_t level) const {
    return (ValueMin * (static_cast<float>(level) - static_cast<float>(LevelOffset))) * static_cast<float>(Multiplier);
}

float RuleFloat::EvaluateIncrement(std::int32_t level) const {
    return ValueMin + static_cast<float>(level) * static_cast<float>(Multiplier);
}
