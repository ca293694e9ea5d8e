#pragma once
// The designers' entry of one indicator kind: the template it is cloned from. Known to the game as
// IndicatorsConfig::IndicatorConfig.
#include "engine/data/FieldVisitor.h"
#include "game/GameScripts/Infrastructure/Common/AssetRef.h"

class IndicatorConfig {
public:
    AssetRef Template;

    void VisitFields(engine::FieldVisitor& v);
};
