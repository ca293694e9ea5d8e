/*
 * Finds the lowest weight among the configured enemies and adds two recovery durations to the
 * visited fields.
 */
#include "game/GameScripts/Characters/Configs/CharactersConfig.h"

#include <algorithm>

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER_TYPE(CharactersConfig, "CharactersConfig", "")

float CharactersConfig::GetLowestCharacterWeight() const {
    // Stays the result when no config is an enemy, so callers can receive this maximum.
    float lowest = std::numeric_limits<float>::max();
    for (const auto& [id, link] : Configs()) {
        // The cast gives null for an empty link or another kind of character, which is then
        // skipped.
        if (auto* enemy = dynamic_cast<const EnemyConfig*>(link.Get())) lowest = std::min(lowest, enemy->Weight);
    }
    return lowest;
}

void CharactersConfig::VisitFields(engine::FieldVisitor& v) {
    Base::VisitFields(v);
    engine::Field(v, "RecruitingDefaultRecoveryDuration", RecruitingDefaultRecoveryDuration);
    engine::Field(v, "ArrestingDefaultRecoveryDuration", ArrestingDefaultRecoveryDuration);
}
