#pragma once
// A person that runs away from the spy, then walks normally again a while after losing it.
#include "game/GameScripts/Characters/Configs/CitizenConfig.h"

class RunnerConfig : public CitizenConfig {
public:
    float RunAwaySpeed = 1;
    float RelaxDelay = 1;

    void VisitFields(engine::FieldVisitor& v) override;
};
