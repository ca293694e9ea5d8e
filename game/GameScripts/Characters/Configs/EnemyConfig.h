#pragma once
// What every recruitable kind has: its walking speed, what it pays at the base, the backpack space it takes and
// the seconds it takes to recruit at recruiting speed 1.
#include "game/GameScripts/Characters/Configs/CharacterConfig.h"
#include "game/GameScripts/Common/Price.h"

class EnemyConfig : public CharacterConfig {
public:
    float MoveSpeed = 1;
    Price Reward;
    float Weight = 1;
    float RecruitingDuration = 1;

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    EnemyConfig() = default;
};
