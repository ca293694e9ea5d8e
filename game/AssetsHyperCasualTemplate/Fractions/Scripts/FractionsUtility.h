#pragma once
// Whether objects are on the same side.
#include "game/AssetsHyperCasualTemplate/Fractions/Scripts/IFractional.h"

namespace Lintmoor::Fractions {

class FractionsUtility {
public:
    static bool IsInFraction(const IFractional& fractional, IFractional::FractionType type);
    // Whether the two share a side; an object of no side shares none.
    static bool IsInFraction(const IFractional& first, const IFractional& second);
};

}  // namespace Lintmoor::Fractions
