#pragma once
// The designers' entry of one effect: the template it is cloned from and whether start-up clones it. Known to
// the game as EffectsConfig::EffectConfig.
#include "engine/data/FieldVisitor.h"
#include "game/GameScripts/Infrastructure/Common/AssetRef.h"

class EffectConfig {
public:
    AssetRef Template;
    bool Prewarm = false;

    void VisitFields(engine::FieldVisitor& v);
};
