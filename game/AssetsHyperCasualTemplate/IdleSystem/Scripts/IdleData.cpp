/*
 * Works out a linear price, checking each step before doing it, because unsigned arithmetic would
 * wrap to a small price. Starting at 100 with an increment of 50, level 3 costs 250.
 */
#include "game/AssetsHyperCasualTemplate/IdleSystem/Scripts/IdleData.h"

#include <limits>

#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"

std::uint64_t IdleData::Price(std::int32_t level) const {
    constexpr std::uint64_t top = std::numeric_limits<std::uint64_t>::max();
    const auto steps = static_cast<std::uint64_t>(level < 0 ? 0 : level);
    // The test for 0 steps must come first, as it guards the division.
    if (steps != 0 && priceIncrement > top / steps) return top;
    const std::uint64_t growth = priceIncrement * steps;
    return initialPrice > top - growth ? top : initialPrice + growth;
}

void IdleData::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "initialPrice", initialPrice);
    engine::Field(v, "priceIncrement", priceIncrement);
}

ENGINE_REGISTER_TYPE(IdleData, "IdleData", "")
