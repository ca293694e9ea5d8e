#pragma once
// An idle upgrade over a range of levels: its value runs linearly from valueRange.x at the first level to
// valueRange.y at the last, and it rises no further than the last. A range of one level has the first value
// below it and the last from it on.
#include <utility>

#include "engine/math/Vector2.h"
#include "game/AssetsHyperCasualTemplate/IdleSystem/Scripts/IdleData.h"

class IdleDataRange : public IdleData {
public:
    engine::Vector2 valueRange;
    // First and last level.
    std::pair<std::int32_t, std::int32_t> levelsRange{1, 1};

    float Value(std::int32_t level) const override;
    bool IsLastLevel(std::int32_t level) const override { return level >= levelsRange.second; }
    std::int32_t LevelUp(std::int32_t level) const override;

    void VisitFields(engine::FieldVisitor& v) override;
};
