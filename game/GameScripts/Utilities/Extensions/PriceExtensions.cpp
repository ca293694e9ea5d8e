/*
 * Blends two prices, holding t within 0 and 1 before scaling their difference.
 */
#include "game/GameScripts/Utilities/Extensions/PriceExtensions.h"

#include "game/GameScripts/Utilities/Extensions/MathExtensions.h"

Price PriceExtensions::Lerp(const Price& a, const Price& b, float t) {
    return a + (b - a) * static_cast<double>(MathExtensions::Clamp(t, 0.0f, 1.0f));
}
