#pragma once
// The designers' entry of one currency.
#include "engine/assets/AssetLink.h"
#include "engine/data/FieldVisitor.h"
#include "engine/render/Sprite.h"

class CurrencyConfig {
public:
    engine::AssetLink<engine::Sprite> Icon;

    void VisitFields(engine::FieldVisitor& v);
};
