/*
 * Computes the next level and a level's relative position from the range's bounds.
 */
#include "game/GameScripts/Utilities/LevelBasedValues/LevelsRange.h"

#include <algorithm>

std::int32_t LevelsRange::LevelUp(std::int32_t level) const {
    // Widened so that the largest level does not overflow.
    return static_cast<std::int32_t>(std::min<std::int64_t>(static_cast<std::int64_t>(level) + 1, range.y));
}

float LevelsRange::GetNormalizedLevel(std::int32_t level) const {
    // In a range of 1 to 7, level 4 gives 0.5; level 10 gives 1.5, as nothing clamps.
    return (static_cast<float>(level) - static_cast<float>(range.x)) /
           (static_cast<float>(range.y) - static_cast<float>(range.x));
}
