#pragma once
// A wandering person: the range, x to y seconds, of the pause between two walks.
#include "engine/math/Vector2.h"
#include "game/GameScripts/Characters/Configs/EnemyConfig.h"

class CitizenConfig : public EnemyConfig {
public:
    engine::Vector2 DelayBetweenMovement{1, 4};

    void VisitFields(engine::FieldVisitor& v) override;
};
