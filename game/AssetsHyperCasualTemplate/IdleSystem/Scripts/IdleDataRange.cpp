#include "game/AssetsHyperCasualTemplate/IdleSystem/Scripts/IdleDataRange.h"

#include <algorithm>

#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"

float IdleDataRange::Value(std::int32_t level) const {
    const auto [first, last] = levelsRange;
    float t = 0;
    if (last == first) {
        // No span to divide by: the whole step happens at the first level.
        t = level >= first ? 1.0f : 0.0f;
    } else {
        // In double: the level differences of two extreme ints do not fit an int.
        const double span = static_cast<double>(last) - first;
        t = static_cast<float>(std::clamp((static_cast<double>(level) - first) / span, 0.0, 1.0));
    }
    return valueRange.x + (valueRange.y - valueRange.x) * t;
}

std::int32_t IdleDataRange::LevelUp(std::int32_t level) const {
    return level >= levelsRange.second ? levelsRange.second : level + 1;
}

void IdleDataRange::VisitFields(engine::FieldVisitor& v) {
    IdleData::VisitFields(v);
    engine::Field(v, "valueRange", valueRange);
    if (v.BeginRecord("levelsRange")) {
        engine::Field(v, "first", levelsRange.first);
        engine::Field(v, "last", levelsRange.second);
        v.EndRecord();
    }
}

ENGINE_REGISTER_TYPE(IdleDataRange, "IdleDataRange", "IdleData")
