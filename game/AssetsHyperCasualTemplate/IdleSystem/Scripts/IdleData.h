#pragma once
// What an idle upgrade is worth and costs at a level, and how far it may rise. The price grows linearly with
// the level for every kind: a level below 0 counts as 0, and a price past the 64-bit range stays at its top.
#include <cstdint>

#include "engine/core/Object.h"

class IdleData : public engine::DataAsset {
public:
    std::uint64_t initialPrice = 0;
    std::uint64_t priceIncrement = 0;

    virtual float Value(std::int32_t level) const = 0;
    virtual std::uint64_t Price(std::int32_t level) const;
    virtual bool IsLastLevel(std::int32_t level) const = 0;
    // The level one step later.
    virtual std::int32_t LevelUp(std::int32_t level) const = 0;

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    IdleData() = default;
};
