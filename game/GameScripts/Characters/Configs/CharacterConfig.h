#pragma once
// What every kind of character has: its picture and its template. One document per kind; CharactersConfig
// refers to them by id.
#include "engine/assets/AssetLink.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "game/GameScripts/Infrastructure/Common/AssetRef.h"

class CharacterConfig : public engine::DataAsset {
public:
    engine::AssetLink<engine::Sprite> Icon;
    AssetRef Template;

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    CharacterConfig() = default;
};
