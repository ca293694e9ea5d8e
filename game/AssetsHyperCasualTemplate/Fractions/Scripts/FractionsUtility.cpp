/*
 * Compares sides by linear search; the two-object form looks up each side of the first in the
 * second and stops at a match.
 */
#include "game/AssetsHyperCasualTemplate/Fractions/Scripts/FractionsUtility.h"

#include <algorithm>

namespace Lintmoor::Fractions {

bool FractionsUtility::IsInFraction(const IFractional& fractional, IFractional::FractionType type) {
    const auto& fractions = fractional.Fractions();
    return std::find(fractions.begin(), fractions.end(), type) != fractions.end();
}

bool FractionsUtility::IsInFraction(const IFractional& first, const IFractional& second) {
    // Both iterators must come from one vector, so Fractions() has to return the same one at each
    // call.
    return std::any_of(first.Fractions().begin(), first.Fractions().end(),
                       [&](IFractional::FractionType type) { return IsInFraction(second, type); });
}

}  // namespace Lintmoor::Fractions
