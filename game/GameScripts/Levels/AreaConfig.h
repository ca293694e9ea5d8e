#pragma once
// One region of the areas config, in capture order. Known to the game as AreasConfig::AreaConfig.
#include "engine/data/FieldVisitor.h"
#include "game/GameScripts/Levels/AreaId.h"

class AreaConfig {
public:
    AreaId Id = AreaId::None;

    void VisitFields(engine::FieldVisitor& v);
};
