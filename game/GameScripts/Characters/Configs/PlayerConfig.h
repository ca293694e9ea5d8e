#pragma once
// The spy's entry: the camouflage's seconds at disguise level 0, and how much each level adds to the duration
// and takes from the recovery.
#include "game/GameScripts/Characters/Configs/CharacterConfig.h"

class PlayerConfig : public CharacterConfig {
public:
    float CamouflageInitialDuration = 30;
    float CamouflageInitialRecovery = 90;
    float CamouflageDisguiseStrengthMultiplier = 5;

    void VisitFields(engine::FieldVisitor& v) override;
};
