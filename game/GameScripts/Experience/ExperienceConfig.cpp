/*
 * Converts between levels and total experience using a list of steps, one per level, that
 * continues with afterAddValue once it runs out. GetAccumulatedExp adds steps up to a level, and
 * GetLevel goes the other way.
 */
#include "game/GameScripts/Experience/ExperienceConfig.h"

#include <cmath>
#include <limits>

#include "engine/data/TypeRegistry.h"

// These are steps, not totals: levels 1 to 3 begin at 200, 1700 and 11700.
ExperienceConfig::ExperienceConfig() : experiences{200.0f, 1500.0f, 10000.0f} {}

float ExperienceConfig::Step(std::int32_t index) const {
    return index < static_cast<std::int32_t>(experiences.size()) ? experiences[static_cast<std::size_t>(index)]
                                                                  : afterAddValue;
}

float ExperienceConfig::GetAccumulatedExp(std::int32_t level) const {
    float previous = 0.0f;
    return GetAccumulatedExp(level, previous);
}

// With the default steps, level 2 returns 1700 and sets previousExp to 200, the total for level 1.
// Level 0 or below gives 0 for both.
float ExperienceConfig::GetAccumulatedExp(std::int32_t level, float& previousExp) const {
    previousExp = 0.0f;
    float sum = 0.0f;
    for (std::int32_t i = 0; i < level; ++i) {
        previousExp = sum;
        sum += Step(i);
    }
    return sum;
}

std::int32_t ExperienceConfig::GetLevel(float exp) const {
    float sum = 0.0f;
    for (std::size_t i = 0; i < experiences.size(); ++i) {
        sum += experiences[i];
        // Strictly greater, so reaching a total exactly counts: 199 is level 0 and 200 is level 1.
        if (sum > exp) return static_cast<std::int32_t>(i);
    }
    const auto listed = static_cast<std::int32_t>(experiences.size());
    // Keeps a zero step out of the division below; written as a negation, it also catches NaN.
    if (!(afterAddValue > 0.0f)) return listed;
    const double beyond = std::floor((static_cast<double>(exp) - sum) / afterAddValue);
    // Capping before the cast keeps the sum within 32 bits.
    const double limit = std::numeric_limits<std::int32_t>::max() - listed;
    return listed + static_cast<std::int32_t>(beyond < limit ? beyond : limit);
}

void ExperienceConfig::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "experiences", experiences);
    engine::Field(v, "afterAddValue", afterAddValue);
    engine::Field(v, "Description", description);
}

ENGINE_REGISTER_TYPE(ExperienceConfig, "ExperienceConfig", "")
