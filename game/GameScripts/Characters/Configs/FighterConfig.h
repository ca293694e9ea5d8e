#pragma once
// A person that chases the spy and hits it.
#include "game/GameScripts/Characters/Configs/CitizenConfig.h"

class FighterConfig : public CitizenConfig {
public:
    float ChaseSpeed = 1;
    // Health taken by one hit.
    float Damage = 10;
    // Seconds between two hits.
    float DamageInterval = 1;

    // Seconds to take that much health; a Damage of 0 gives an infinity.
    float GetTimeToKill(float health) const { return health / Damage * DamageInterval; }
    float GetHealthToSurviveGivenTime(float timeToSurvive) const { return timeToSurvive / DamageInterval * Damage; }

    void VisitFields(engine::FieldVisitor& v) override;
};
