#pragma once
// A person that arrests the spy while it sees it: the base seconds an arrest takes.
#include "game/GameScripts/Characters/Configs/CitizenConfig.h"

class GuardConfig : public CitizenConfig {
public:
    float ArrestingDuration = 0;

    void VisitFields(engine::FieldVisitor& v) override;
};
