/*
 * Computes a price rule's value: blends turn the level into a fraction for PriceExtensions::Lerp,
 * formulas scale or add to ValueMin.
 */
#include "game/GameScripts/Utilities/LevelBasedValues/RulePrice.h"

#include <cmath>

#include "game/GameScripts/Utilities/Extensions/PriceExtensions.h"

Price RulePrice::EvaluateLinear(std::int32_t level, std::int32_t fromLevel) const {
    return PriceExtensions::Lerp(ValueMin, ValueMax, GetNormalizedLevel(level, fromLevel));
}

Price RulePrice::EvaluateCurve(std::int32_t level, std::int32_t fromLevel) const {
    return PriceExtensions::Lerp(ValueMin, ValueMax, ValueCurve.Evaluate(GetNormalizedLevel(level, fromLevel)));
}

Price RulePrice::EvaluateEasing(std::int32_t level, std::int32_t fromLevel) const {
    // Easing works on floats, so it runs from 0 to 1 and its result serves as the blend fraction.
    float eased = EasingFunction::Evaluate(ValueEasing, 0.0f, 1.0f, GetNormalizedLevel(level, fromLevel));
    return PriceExtensions::Lerp(ValueMin, ValueMax, eased);
}

Price RulePrice::EvaluateExponentialFormula(std::int32_t level) const {
    return ValueMin * std::pow(Multiplier, static_cast<double>(level) - LevelOffset);
}

Price RulePrice::EvaluateLinearFormula(std::int32_t level) const {
    // The order matters because of truncation: an amount of 5 times 1.5 becomes 7, then times 2
    // gives 14, not 15.
    return (ValueMin * (static_cast<double>(level) - LevelOffset)) * Multiplier;
}

Price RulePrice::EvaluateIncrement(std::int32_t level) const {
    return ValueMin + Price::One() * (Multiplier * static_cast<double>(level));
}
