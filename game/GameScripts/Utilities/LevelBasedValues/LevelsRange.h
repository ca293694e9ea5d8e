#pragma once
// A range of levels, from x to y.
#include <cstdint>

#include "engine/data/FieldVisitor.h"

class LevelsRange {
public:
    struct Levels {
        std::int32_t x = 1;
        std::int32_t y = 10;

        void VisitFields(engine::FieldVisitor& v) {
            engine::Field(v, "x", x);
            engine::Field(v, "y", y);
        }
    };

    std::int32_t LastLevel() const { return range.y; }
    bool IsLastLevel(std::int32_t level) const { return level >= range.y; }
    bool Contains(std::int32_t level) const { return range.x <= level && level <= range.y; }
    // The next level, at most the last.
    std::int32_t LevelUp(std::int32_t level) const;
    // (level - x) / (y - x) in single precision.
    float GetNormalizedLevel(std::int32_t level) const;

    const Levels& Range() const { return range; }
    void SetRange(Levels value) { range = value; }

    void VisitFields(engine::FieldVisitor& v) { engine::Field(v, "Range", range); }

private:
    Levels range;
};
