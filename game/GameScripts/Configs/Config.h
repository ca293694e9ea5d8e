#pragma once
// A config asset with a whole-number id, set by the designers.
#include "engine/core/Object.h"
#include "game/GameScripts/Configs/IConfig.h"

class Config : public engine::DataAsset, public IConfig {
public:
    int Id = 0;

    void VisitFields(engine::FieldVisitor& v) override;
};
